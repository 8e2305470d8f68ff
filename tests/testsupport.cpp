/*
 * Drives a real Form2 with simulated keys and clicks, and reads its state back as text that tests
 * can compare. The control accessors share one lookup by object name, and grid() builds on
 * shownKey(), which recognises a sign by pixmap identity. MessageRecorder hooks into
 * platform::messageBox() through its process-wide answerer, so a message is captured inside the
 * call that raised it, before the program goes on.
 */
#include "tests/testsupport.h"

#include "startup/startup.h"
#include "platform/messagebox.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "transcriber/alphabet.h"
#include "transcriber/form2.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace testsupport {

std::unique_ptr<Form2> openMainWindow()
{
    // A function-local static, so the setup runs with the first window opened and is skipped for
    // later ones.
    static const bool fonts = [] {
        setUpApplication();
        return true;
    }();
    Q_UNUSED(fonts);
    auto form = std::make_unique<Form2>();
    form->show();
    form->activateWindow();
    // Failing to become active only warns; the test goes on, and giveFocus() still emits GotFocus
    // if Qt delivers the focus late.
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("main window did not become active");
    testsupport::Text1(*form)->giveFocus();
    return form;
}

namespace {

template<typename T>
T *named(const Form2 &form, const char *name)
{
    T *found = form.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("the main window has no %s", name);
    return found;
}

} // namespace

platform::TextBox *Text1(const Form2 &form)
{
    return named<platform::TextBox>(form, "Text1");
}

QPushButton *Command1(const Form2 &form)
{
    return named<QPushButton>(form, "Command1");
}

QPushButton *Command2(const Form2 &form)
{
    return named<QPushButton>(form, "Command2");
}

platform::PictureBox *Picture1(const Form2 &form)
{
    return named<platform::PictureBox>(form, "Picture1");
}

platform::PictureBox *Picture2(const Form2 &form)
{
    return named<platform::PictureBox>(form, "Picture2");
}

platform::PictureBox *Picture3(const Form2 &form)
{
    return named<platform::PictureBox>(form, "Picture3");
}

QScrollBar *VScroll1(const Form2 &form)
{
    return named<QScrollBar>(form, "VScroll1");
}

QMenu *menu(const Form2 &form, const char *name)
{
    return named<QMenu>(form, name);
}

QAction *action(const Form2 &form, const char *name)
{
    return named<QAction>(form, name);
}

QString shownKey(const Form2 &form, int index)
{
    // Setting a sign box's pixmap on a cell shares its data and so its cache key. An
    // identical-looking pixmap loaded separately has another key and does not match.
    const qint64 shown = form.letter(index)->picture().cacheKey();
    for (const QString &key : alphabet::letterKeys())
        if (form.signBox(key)->picture().cacheKey() == shown)
            return key;
    return QString();
}

QString grid(const Form2 &form, int from, int to)
{
    QString g;
    for (int i = from; i <= to; ++i) {
        const QString key = shownKey(form, i);
        // Both ends are included: three cells showing the sign a, the blank and their own first
        // picture give "a_.".
        g += key.isEmpty() ? QStringLiteral(".") : key == QLatin1String("space") ? QStringLiteral("_") : key;
    }
    return g;
}

QString blanks(int n)
{
    return QString(n, QLatin1Char('_'));
}

QString letters(int n)
{
    QString s;
    // Wraps after z: letters(28) ends in "zab".
    for (int i = 0; i < n; ++i)
        s += QChar(u'a' + i % 26);
    return s;
}

void paste(QWidget *target, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

void selectAllAndDelete(QWidget *box)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
}

void putCaret(QWidget *box, int caret)
{
    if (caret < 0)
        return;
    QTest::keyClick(box, Qt::Key_Home);
    // Right at the end of the text does nothing, so a too large caret stops there.
    for (int i = 0; i < caret; ++i)
        QTest::keyClick(box, Qt::Key_Right);
}

bool chooseWithMouse(Form2 &form, QMenu *menu, QAction *item)
{
    QMenuBar *bar = form.menuBar();
    if (!menu) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
        return true;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitForWindowExposed(menu))
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    // Waits for the menu to close, so the caller does not go on while it is still up.
    return QTest::qWaitFor([menu] { return !menu->isVisible(); });
}

void deleteTopLevelWindows()
{
    // Deleting one window may destroy a later one in the list; its QPointer is then null, and
    // deleting null does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows.append(w);
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
}

QRgb rgb(const QImage &image, int x, int y)
{
    // Compare the result with plain 0xRRGGBB values: qRgb() sets the alpha to 255 and would never
    // be equal.
    return image.pixel(x, y) & 0xffffff;
}

QString colourText(QRgb c)
{
    return QStringLiteral("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

QString seenMessage(const QString &text, const QString &nameBox)
{
    return text + QStringLiteral(" | ") + nameBox;
}

MessageRecorder::MessageRecorder(const Form2 *form)
    : m_form(form)
{
    // The answerer captures this, so the recorder cannot be copied and must unhook itself when
    // destroyed. The form is not owned and must be alive whenever a message comes.
    platform::setMessageAnswerer([this](const QString &text) {
        ++count;
        Message m{text, QString(), QString(), false};
        if (m_form) {
            // In light mode a 40-character name is kept as "40", while the grid stays empty and
            // coverShown false.
            m.nameBox = light ? QString::number(testsupport::Text1(*m_form)->text().size())
                              : testsupport::Text1(*m_form)->text();
            if (!light) {
                m.grid = grid(*m_form);
                m.coverShown = testsupport::Picture3(*m_form)->isVisible();
            }
        }
        // The cap limits the list, not the count: 250 messages in light mode give count 250 and
        // 100 entries.
        if (!light || messages.size() < 100)
            messages.append(m);
        if (onMessage)
            onMessage(text);
    });
}

MessageRecorder::~MessageRecorder()
{
    // An empty answerer makes later messages show real boxes again.
    platform::setMessageAnswerer({});
}

QStringList MessageRecorder::texts() const
{
    QStringList t;
    for (const Message &m : messages)
        t << m.text;
    return t;
}

QStringList MessageRecorder::seen() const
{
    QStringList s;
    for (const Message &m : messages)
        s << seenMessage(m.text, m.nameBox);
    return s;
}

} // namespace testsupport
