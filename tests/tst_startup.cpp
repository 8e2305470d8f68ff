// The start-up: the splash window, its centring, the busy pause and the
// hand-over to the main window, watched from outside through the windows'
// own events and what reaches the screen.

#include "platform/line.h"
#include "platform/textbox.h"
#include "platform/twips.h"
#include "startup/form1.h"
#include "startup/startup.h"
#include "tests/testsupport.h"
#include "transcriber/form2.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <climits>

namespace {

using testsupport::colourText;
using testsupport::rgb;

QWidget *topLevel(const QString &name)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// "" when `face` (the splash window's 387 x 158 pixels) shows the splash
// picture framed by the three lines, else the first difference. `text` is
// the window-text colour.
QString splashFaceDifference(const QImage &face, QRgb text)
{
    if (face.size() != QSize(387, 158))
        return QStringLiteral("size %1 x %2").arg(face.width()).arg(face.height());
    const QImage picture = QImage(QStringLiteral(":/splash.bmp")).convertToFormat(QImage::Format_RGB32);
    const QRgb lineGrey = qRgb(64, 64, 64) & 0xffffff;
    for (int y = 0; y < 158; ++y) {
        for (int x = 0; x < 387; ++x) {
            QRgb want;
            if (x == 0)
                want = lineGrey; // Line1, over the whole height
            else if (x == 386 || y == 157)
                want = text & 0xffffff; // Line3, Line2
            else
                want = picture.pixel(x, y) & 0xffffff;
            if (rgb(face, x, y) != want)
                return QStringLiteral("pixel %1,%2 is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(colourText(rgb(face, x, y)), colourText(want));
        }
    }
    return QString();
}

// What the test sees of one start-up.
struct StartUp
{
    struct Event
    {
        QString what; // "Form1 Show", "Form2 Paint", "pause", ...
        bool form1Visible;
        bool form2Visible;
    };
    QList<Event> events;

    // At the moment the pause begins.
    int pauses = 0;
    qint32 period = 0;
    bool form1Shown = false;
    bool form2Exists = true;
    QImage onScreen; // Form1 as the screen holds it

    QPointer<Form1> form1;
    QPointer<Form2> form2;

    int indexOf(const QString &what, int from = 0) const
    {
        for (int i = from; i < events.size(); ++i)
            if (events[i].what == what)
                return i;
        return -1;
    }
    int count(const QString &what) const
    {
        int n = 0;
        for (const Event &e : events)
            n += e.what == what;
        return n;
    }
};

// Records the show, hide and paint events of the two windows, in order.
class WindowWatcher : public QObject
{
public:
    explicit WindowWatcher(StartUp &log)
        : m_log(log)
    {
        qApp->installEventFilter(this);
    }
    ~WindowWatcher() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::Paint)
            return false;
        if (!object->isWidgetType() || !static_cast<QWidget *>(object)->isWindow())
            return false;
        const QString name = object->objectName();
        if (name != QLatin1String("Form1") && name != QLatin1String("Form2"))
            return false;
        const char *what = type == QEvent::Show ? "Show" : type == QEvent::Hide ? "Hide" : "Paint";
        record(name + QLatin1Char(' ') + QLatin1String(what));
        return false;
    }

    void record(const QString &what)
    {
        QWidget *form1 = topLevel(QStringLiteral("Form1"));
        QWidget *form2 = topLevel(QStringLiteral("Form2"));
        m_log.events.append({what, form1 && form1->isVisible(), form2 && form2->isVisible()});
    }

private:
    StartUp &m_log;
};

} // namespace

class tst_startup : public QObject
{
    Q_OBJECT

public:
    // Before the application starts: a 1024 x 768 screen and, beside it,
    // one smaller than the splash window.
    static void initMain();

private slots:
    void initTestCase();
    void cleanup();

    void startUpOrder();
    void afterTheStartUp();
    void splashSeenForThePause();
    void splashWindow();
    void linesFollowWindowTextColour();
    void centring_data();
    void centring();
    void delayReturns_data();
    void delayReturns();

private:
    // Runs the start-up as the program does, watching it.
    void runStartUp(StartUp &log, QScreen *screen = nullptr);
};

void tst_startup::initMain()
{
    setUpApplication();
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("screens.json"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(R"({"screens": [
            {"name": "main", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96},
            {"name": "small", "x": 1024, "y": 0, "width": 300, "height": 100, "logicalDpi": 96}
        ]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
    }
}

void tst_startup::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
}

void tst_startup::cleanup()
{
    Form1::setPauseWatcher({});
    testsupport::deleteTopLevelWindows();
}

void tst_startup::runStartUp(StartUp &log, QScreen *screen)
{
    Form1::setPauseWatcher([&log](const qint32 &period) {
        ++log.pauses;
        log.period = period;
        Form1 *form1 = qobject_cast<Form1 *>(topLevel(QStringLiteral("Form1")));
        log.form1Shown = form1 && form1->isVisible();
        log.form2Exists = topLevel(QStringLiteral("Form2")) != nullptr;
        if (form1)
            log.onScreen = form1->screen()->grabWindow(form1->winId()).toImage();
        log.events.append({QStringLiteral("pause"), log.form1Shown, false});
    });
    WindowWatcher watcher(log);
    if (screen) {
        auto *form1 = new Form1;
        form1->setScreen(screen);
        form1->load();
        log.form1 = form1;
    } else {
        log.form1 = startProgram();
    }
    log.form2 = qobject_cast<Form2 *>(topLevel(QStringLiteral("Form2")));
    Form1::setPauseWatcher({});
}

void tst_startup::startUpOrder()
{
    StartUp log;
    runStartUp(log);

    QCOMPARE(log.pauses, 1);
    QCOMPARE(log.period, qint32(9000000));

    // Shown and drawn before the pause; hidden after it, before the main
    // window shows.
    const int shown = log.indexOf(QStringLiteral("Form1 Show"));
    const int painted = log.indexOf(QStringLiteral("Form1 Paint"), shown);
    const int pause = log.indexOf(QStringLiteral("pause"));
    const int hidden = log.indexOf(QStringLiteral("Form1 Hide"));
    const int mainShown = log.indexOf(QStringLiteral("Form2 Show"));
    QVERIFY(shown >= 0);
    QVERIFY(painted > shown);
    QVERIFY(pause > painted);
    QVERIFY(hidden > pause);
    QVERIFY(mainShown > hidden);
    QVERIFY(log.form1Shown);
    QVERIFY(!log.form2Exists);
    QCOMPARE(log.count(QStringLiteral("Form1 Show")), 1);

    // Let the main window settle; the splash never comes back.
    QVERIFY(log.form2);
    QVERIFY(QTest::qWaitForWindowActive(log.form2));
    QTest::qWait(50);
    QCOMPARE(log.count(QStringLiteral("Form1 Show")), 1);
    for (const StartUp::Event &e : log.events)
        QVERIFY2(!(e.form1Visible && e.form2Visible), qPrintable(QStringLiteral("both shown at ") + e.what));
}

void tst_startup::afterTheStartUp()
{
    StartUp log;
    runStartUp(log);
    QVERIFY(log.form1);
    QVERIFY(log.form2);
    QVERIFY(QTest::qWaitForWindowActive(log.form2));

    // The splash window is hidden but still loaded.
    QVERIFY(!log.form1->isVisible());
    QVERIFY(log.form1->isHidden());
    QCOMPARE(log.form1->windowTitle().size(), 57);

    // The main window is shown, active, with the focus in the name box and
    // its whole text selected.
    QVERIFY(log.form2->isVisible());
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(log.form2.data()));
    platform::TextBox *text1 = testsupport::Text1(*log.form2);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(text1));
    QVERIFY(text1->hasFocus());
    QCOMPARE(text1->text(), testsupport::kPlaceholder);
    QCOMPARE(text1->selectedText(), testsupport::kPlaceholder);
    QCOMPARE(text1->selStart(), 0);

    // What the user types goes into the name box, over the selection.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
    QCOMPARE(text1->text(), QStringLiteral("ab"));
    QVERIFY(!log.form1->isVisible());
}

void tst_startup::splashSeenForThePause()
{
    StartUp log;
    runStartUp(log);
    // What the screen held of the splash window when the pause began: the
    // offscreen screen keeps only what was drawn and flushed.
    QVERIFY(!log.onScreen.isNull());
    const QRgb text = QApplication::palette().color(QPalette::Text).rgb();
    const QString difference = splashFaceDifference(log.onScreen.convertToFormat(QImage::Format_RGB32), text);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_startup::splashWindow()
{
    StartUp log;
    runStartUp(log);
    Form1 *form1 = log.form1;
    QVERIFY(form1);

    // No title bar, no frame, no taskbar button: a splash-screen window
    // without decoration. The offscreen screen gives decorated windows a
    // frame, as the main window shows.
    QCOMPARE(form1->windowType(), Qt::SplashScreen);
    QVERIFY(form1->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(log.form2);
    QVERIFY(log.form2->frameGeometry() != log.form2->geometry());
    form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(form1));
    QCOMPARE(form1->frameGeometry(), form1->geometry());
    QCOMPARE(form1->size(), QSize(387, 158));
    QCOMPARE(form1->minimumSize(), form1->maximumSize());
    form1->hide();

    QCOMPARE(form1->windowTitle(), QStringLiteral("See your name in Sildrevantic") + QString(28, QLatin1Char(' ')));

    // The swordfish icon, both sizes.
    const QIcon icon = form1->windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    const QImage shown = icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage swordfish = QImage(QStringLiteral(":/icons/swordfish.ico")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown, swordfish);

    // The lines' ends as laid out, in pixels.
    struct Ends
    {
        const char *name;
        QPoint from, to;
    };
    const Ends ends[] = {
        {"Line1", {0, 0}, {0, 158}},
        {"Line2", {385, 157}, {0, 157}},
        {"Line3", {386, 0}, {386, 157}},
    };
    for (const Ends &e : ends) {
        auto *line = form1->findChild<platform::Line *>(QLatin1String(e.name));
        QVERIFY2(line, e.name);
        QCOMPARE(line->from(), e.from);
        QCOMPARE(line->to(), e.to);
    }
}

void tst_startup::linesFollowWindowTextColour()
{
    // Line2 and Line3 have no colour of their own: they take the desktop's
    // window-text colour. Line1 keeps its dark grey.
    Form1 form1;
    QPalette pal = form1.palette();
    pal.setColor(QPalette::Text, QColor(0, 0, 200));
    form1.setPalette(pal);
    const QImage face = form1.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString difference = splashFaceDifference(face, qRgb(0, 0, 200));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_startup::centring_data()
{
    QTest::addColumn<int>("screenIndex");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<QPoint>("position");

    // 15360 x 11520 twips: half a twip stays; 4777.5 twips is 318.5 pixels.
    QTest::newRow("1024 x 768") << 0 << 4777.5f << 4575.0f << QPoint(318, 305);
    // 4500 x 1500 twips, smaller than the window: negative edges, not
    // moved back onto the screen.
    QTest::newRow("smaller than the window") << 1 << -652.5f << -435.0f << QPoint(-44, -29);
}

void tst_startup::centring()
{
    QFETCH(int, screenIndex);
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(QPoint, position);

    QScreen *screen = QGuiApplication::screens().at(screenIndex);
    const float screenWidth = float(screen->size().width() * platform::kTwipsPerPixel);
    const float screenHeight = float(screen->size().height() * platform::kTwipsPerPixel);
    QCOMPARE(platform::centredEdge(screenWidth, 5805.0f), left);
    QCOMPARE(platform::centredEdge(screenHeight, 2370.0f), top);

    StartUp log;
    runStartUp(log, screenIndex == 0 ? nullptr : screen);
    QVERIFY(log.form1);
    QCOMPARE(log.form1->frameGeometry().topLeft(), position);
    QCOMPARE(log.form1->geometry().topLeft(), position);
}

void tst_startup::delayReturns_data()
{
    QTest::addColumn<qint32>("period");
    QTest::newRow("zero") << qint32(0);
    QTest::newRow("minus one") << qint32(-1);
    QTest::newRow("most negative") << qint32(INT_MIN);
    QTest::newRow("one") << qint32(1);
    QTest::newRow("small") << qint32(1000);
    QTest::newRow("the start-up's count") << qint32(9000000);
    // The count must still stop when the end is the largest value.
    QTest::newRow("largest") << qint32(INT_MAX);
}

void tst_startup::delayReturns()
{
    QFETCH(qint32, period);
    qint32 given = period;
    Form1::delay(given);
    QCOMPARE(given, period);
}

QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
