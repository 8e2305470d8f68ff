#pragma once

// For the start-up probes: ends the event loop once the window named `name`
// has received its first paint event, when the paint that event belongs to
// is done.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

class QuitAtFirstPaint : public QObject
{
public:
    explicit QuitAtFirstPaint(const QString &name)
        : m_name(name)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()
            && watched->objectName() == m_name) {
            QCoreApplication::instance()->removeEventFilter(this);
            // exit(), not quit(): quit() would first close every window, and
            // the program's windows ending is no part of its start.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QString m_name;
};
