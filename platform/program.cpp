#include "platform/program.h"

#include <QApplication>
#include <QThread>
#include <QWidget>

namespace platform {

void endProgram()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->parentWidget())
            continue;
        window->hide();
        // The caller may be a handler of one of these windows.
        window->deleteLater();
    }
    // Outside a running event loop there is nothing to leave, and exit()
    // would make every later loop return at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void destroyEndedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace platform
