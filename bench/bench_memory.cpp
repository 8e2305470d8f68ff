// Memory that must stay flat: the resident size of the process before and
// after many real message boxes, and after many openings and closings of
// the chart window and the About box. Each is run once (however many
// repetitions are asked for), after one box or window opened and closed so
// that what Qt makes once for the first is not counted; the growth is what
// each further box or window leaves behind. Qt's styles differ here: run it
// on a real X server too (QT_QPA_PLATFORM=xcb), where the buttons of a
// message box carry theme icons.

#include "bench/benchsupport.h"

#include "platform/messagebox.h"
#include "transcriber/form2.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

using benchsupport::MainWindow;

// Closes every message box with its OK button as soon as it has been drawn,
// as a user would at once: what drawing the box makes (its button's icon)
// is made each time.
class BoxCloser : public QObject
{
public:
    BoxCloser() { qApp->installEventFilter(this); }
    ~BoxCloser() override { qApp->removeEventFilter(this); }
    int closed = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (!box || m_closing.contains(box))
            return false;
        m_closing.append(box);
        QMetaObject::invokeMethod(
            box,
            [this, box] {
                m_closing.removeOne(box);
                if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
                    ok->click();
                    ++closed;
                }
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QList<QMessageBox *> m_closing;
};

void reportGrowth(benchmark::State &state, long before, long after)
{
    state.counters["rss_before_kB"] = double(before);
    state.counters["rss_growth_kB"] = double(after - before);
}

void BM_Memory_MessageBox(benchmark::State &state)
{
    const int boxes = int(state.range(0));
    MainWindow window(MainWindow::Mode::OnDemand, MainWindow::Boxes::Real);
    BoxCloser closer;
    platform::messageBox(&window.form(), benchsupport::kNotALetter);
    long before = 0;
    long after = 0;
    for (auto _ : state) {
        before = benchsupport::residentKilobytes();
        for (int i = 0; i < boxes; ++i)
            platform::messageBox(&window.form(), benchsupport::kNotALetter);
        after = benchsupport::residentKilobytes();
    }
    if (closer.closed != boxes + 1 || before < 0 || after < 0) {
        state.SkipWithError("the message boxes did not show and close");
        return;
    }
    reportGrowth(state, before, after);
}
BENCHMARK(BM_Memory_MessageBox)->Arg(10000)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

// Opens the window by its menu item and closes it as its close button
// does; the window deletes itself on close. False when it did not show or
// was not deleted.
bool openAndClose(MainWindow &window, const char *item, const char *name)
{
    window.action(item)->trigger();
    QPointer<QWidget> opened;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            opened = w;
    if (!opened || !QTest::qWaitForWindowExposed(opened.data()))
        return false;
    QApplication::processEvents();
    opened->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    return opened.isNull();
}

void windowCycles(benchmark::State &state, const char *item, const char *name)
{
    const int cycles = int(state.range(0));
    MainWindow window;
    if (!window.complete() || !openAndClose(window, item, name)) {
        state.SkipWithError("the window did not open and close");
        return;
    }
    long before = 0;
    long after = 0;
    bool ok = true;
    for (auto _ : state) {
        before = benchsupport::residentKilobytes();
        for (int i = 0; i < cycles && ok; ++i)
            ok = openAndClose(window, item, name);
        after = benchsupport::residentKilobytes();
    }
    if (!ok || before < 0 || after < 0) {
        state.SkipWithError("the window did not open and close");
        return;
    }
    reportGrowth(state, before, after);
}

void BM_Memory_ChartWindow(benchmark::State &state)
{
    windowCycles(state, "H_Numbers", "Form3");
}
BENCHMARK(BM_Memory_ChartWindow)->Arg(1000)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

void BM_Memory_AboutBox(benchmark::State &state)
{
    windowCycles(state, "About", "Form4");
}
BENCHMARK(BM_Memory_AboutBox)->Arg(1000)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

} // namespace
