// What the start-up is measured against: a bare Qt window of the main
// window's outer size (613 x 317 pixels), ending at its first paint.

#include "bench/firstpaint.h"

#include <QApplication>
#include <QWidget>

int main(int, char **argv)
{
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    QWidget window;
    window.setObjectName(QStringLiteral("bare"));
    window.setFixedSize(613, 317);
    const QuitAtFirstPaint quit(window.objectName());
    window.show();
    return QApplication::exec();
}
