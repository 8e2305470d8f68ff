// The program's own start-up, ending at the main window's first paint:
// main() as the program has it, splash, pause and all.
//   sild_startup_probe          start, then end at the first paint
//   sild_startup_probe --trace  the same, and print to stderr when each
//                               step of the start-up began (ms from main)
//   sild_startup_probe --pause  time the pause alone and print it (ms)

#include "bench/firstpaint.h"

#include "platform/program.h"
#include "startup/form1.h"
#include "startup/startup.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

QElapsedTimer &sinceMain()
{
    static QElapsedTimer timer;
    return timer;
}

void mark(const char *step)
{
    std::fprintf(stderr, "%9.2f ms  %s\n", double(sinceMain().nsecsElapsed()) / 1e6, step);
}

// The first time each window is shown, sees a child added and is painted.
class Tracer : public QObject
{
public:
    Tracer() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QString name = watched->objectName();
        if (name != QLatin1String("Form1") && name != QLatin1String("Form2"))
            return false;
        const char *what = event->type() == QEvent::ChildAdded ? "building"
            : event->type() == QEvent::Show                    ? "shown"
            : event->type() == QEvent::Paint                   ? "first paint"
                                                               : nullptr;
        if (!what)
            return false;
        const QString step = name + QLatin1Char(' ') + QLatin1String(what);
        if (!m_seen.contains(step)) {
            m_seen.append(step);
            mark(step.toLatin1().constData());
        }
        return false;
    }

private:
    QStringList m_seen;
};

} // namespace

int main(int argc, char **argv)
{
    sinceMain().start();
    const bool trace = argc > 1 && std::strcmp(argv[1], "--trace") == 0;
    if (argc > 1 && std::strcmp(argv[1], "--pause") == 0) {
        Form1::delay(9000000);
        std::printf("%.3f\n", double(sinceMain().nsecsElapsed()) / 1e6);
        return 0;
    }

    setUpApplication();
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    std::unique_ptr<Tracer> tracer;
    if (trace) {
        mark("application made");
        tracer = std::make_unique<Tracer>();
        Form1::setPauseWatcher([](const qint32 &) { mark("pause begins"); });
    }
    const QuitAtFirstPaint quit(QStringLiteral("Form2"));
    startProgram();
    const int result = QApplication::exec();
    if (trace)
        mark("event loop left");
    platform::destroyEndedWindows();
    return result;
}
