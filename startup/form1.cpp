#include "startup/form1.h"
#include "ui_form1.h"

#include "platform/line.h"
#include "platform/sharedicon.h"
#include "platform/twips.h"
#include "transcriber/form2.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPainter>
#include <QWindow>

namespace {

// The count of the busy pause.
constexpr qint32 kPausePeriod = 9000000;

Form1::PauseWatcher &pauseWatcher()
{
    static Form1::PauseWatcher watcher;
    return watcher;
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_picture(QStringLiteral(":/splash.bmp"))
{
    // The layout gives the size and the lines' ends; the place comes from
    // the centring at load.
    Ui::Form1 ui;
    ui.setupUi(this);
    // No frame: the laid-out size is the outer size as well.
    setFixedSize(size());
    setWindowIcon(platform::sharedIcon(QStringLiteral(":/icons/swordfish.ico")));
    // Only Line1 has a colour of its own.
    ui.Line1->setBorderColor(QColor(64, 64, 64));
}

void Form1::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    Form_Load();
}

void Form1::Form_Load()
{
    platform::centreAtLoad(this);
    show();
    drawNow();

    qint32 period = kPausePeriod;
    if (pauseWatcher())
        pauseWatcher()(period);
    delay(period);

    // Hidden, not closed: the window stays loaded for the rest of the run.
    // Nothing shows it again, so what the window system keeps for drawing it
    // is given back now.
    hide();
    destroy();

    auto *form2 = new Form2;
    form2->show();
    form2->activateWindow();
    form2->focusNameBox();
}

void Form1::drawNow()
{
    // The pause hands nothing to the event loop, so the splash must be on
    // the screen before it begins. Only the window system's own events are
    // let through until the window is exposed (at once on most systems);
    // input waits. Then the window is drawn and flushed to the screen.
    QWindow *window = windowHandle();
    const QDeadlineTimer giveUp(2000);
    while (window && !window->isExposed() && !giveUp.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    repaint();
}

void Form1::delay(const qint32 &period)
{
    const qint32 end = period;
    // A 64-bit count, so that the largest end stops too.
    for (qint64 value = 1; value <= end; ++value) {
#if defined(__GNUC__)
        // Tells the compiler the count is used, so that no iteration is
        // merged or folded away.
        asm volatile("" : "+r"(value));
#else
        const volatile qint64 used = value;
        (void)used;
#endif
    }
}

void Form1::setPauseWatcher(PauseWatcher watcher)
{
    pauseWatcher() = std::move(watcher);
}

void Form1::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
}
