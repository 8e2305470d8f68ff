/*
 * Opens the program's real main window for a benchmark and reads its state back, so that a run
 * that went wrong is not reported as a time. Constructing a MainWindow makes the application if
 * needed, installs the message answerer and shows the form. Check complete() before shows(), which
 * uses each cell without a null test. The answerer is shared by the process and removed by the
 * destructor, so keep one MainWindow alive at a time.
 */
#include "bench/benchsupport.h"

#include "startup/startup.h"
#include "platform/messagebox.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "transcriber/form2.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace benchsupport {

namespace {

// The offscreen platform says so each time a window is brought to the front
// or a dialog sizes itself; the memory benchmarks do that thousands of times.
QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == QLatin1String("This plugin does not support raise()")
        || message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void ensureApplication()
{
    // The initialiser of a local static runs once, so later calls change nothing.
    static QApplication *app = [] {
        // Must precede the QApplication, which picks its platform while being constructed; a value
        // already set is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("QT_QPA_OFFSCREEN_NO_GLX"))
            qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
        previousHandler = qInstallMessageHandler(quietHandler);
        setUpApplication();
        // QApplication refers to argc and argv for its whole life, hence the statics.
        static int argc = 1;
        static char name[] = "sild_bench";
        static char *argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    Q_UNUSED(app);
}

QString letters(int n, int shift)
{
    QString s;
    s.reserve(n);
    // letters(3, 25) gives "zab"; shifts 0 and 1 differ at every position.
    for (int i = 0; i < n; ++i)
        s += QChar(char16_t(u'a' + (i + shift) % 26));
    return s;
}

MainWindow::MainWindow(Mode mode, Boxes boxes)
{
    ensureApplication();
    if (boxes == Boxes::Answered) {
        // The lambda holds `this`, so it must not outlast the object.
        platform::setMessageAnswerer([this](const QString &text) {
            ++messages;
            if (text == kNotALetter)
                ++refusals;
        });
    }
    m_form = std::make_unique<Form2>();
    m_nameBox = m_form->findChild<platform::TextBox *>(QStringLiteral("Text1"));
    m_form->show();
    m_form->activateWindow();
    if (!QTest::qWaitForWindowExposed(m_form.get()))
        qWarning("the main window was not exposed");
    if (m_nameBox)
        m_nameBox->giveFocus();
    if (mode == Mode::Online) {
        if (QAction *online = action("online"))
            online->trigger();
    }
    QApplication::processEvents();
    // Messages raised while opening are not counted.
    resetCounts();
}

MainWindow::~MainWindow()
{
    // The form goes first, while the answerer is still installed, so a message during its teardown
    // would not wait for a user.
    m_form.reset();
    platform::setMessageAnswerer({});
}

QPushButton *MainWindow::transformButton() const
{
    return m_form->findChild<QPushButton *>(QStringLiteral("Command1"));
}

QAction *MainWindow::action(const char *name) const
{
    return m_form->findChild<QAction *>(QString::fromLatin1(name));
}

bool MainWindow::complete() const
{
    if (!m_nameBox || !transformButton() || !m_form->findChild<QPushButton *>(QStringLiteral("Command2")))
        return false;
    for (const char *name : {"online", "B_pressed", "H_Numbers", "About", "Exit"})
        if (!action(name))
            return false;
    for (int i = 1; i <= 100; ++i)
        if (!m_form->letter(i))
            return false;
    return m_form->signBox(QStringLiteral("space")) != nullptr;
}

bool MainWindow::shows(const QString &name) const
{
    for (int i = 1; i <= 100; ++i) {
        QString key = QStringLiteral("space");
        // Cells count from 1, characters from 0: for "A b", cell 1 expects sign "a", cell 2
        // "space", cell 3 "b", and cells 4 to 100 "space".
        if (i <= name.size() && name.at(i - 1) != u' ')
            key = name.mid(i - 1, 1).toLower();
        const platform::PictureBox *sign = m_form->signBox(key);
        // Equal cache keys mean the cell shares the sign's own pixmap; a separate copy with the
        // same pixels would not match.
        if (!sign || m_form->letter(i)->picture().cacheKey() != sign->picture().cacheKey())
            return false;
    }
    return true;
}

PaintCounter::PaintCounter(QWidget *window)
{
    const QList<platform::PictureBox *> boxes = window->findChildren<platform::PictureBox *>();
    for (platform::PictureBox *box : boxes) {
        box->installEventFilter(this);
        m_boxes.append(box);
    }
}

PaintCounter::~PaintCounter()
{
    // The pointers are raw, so the boxes must outlive the counter.
    for (QObject *box : m_boxes)
        box->removeEventFilter(this);
}

void PaintCounter::runEvents()
{
    // The second pass handles events posted during the first.
    QApplication::processEvents();
    QApplication::processEvents();
}

bool PaintCounter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        ++count;
    return false;
}

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // From "VmRSS:  5124 kB", dropping six characters, trimming and splitting leaves 5124.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace benchsupport
