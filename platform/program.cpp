#include "platform/program.h"

#include <QApplication>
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
    QCoreApplication::exit(0);
}

void destroyEndedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace platform
