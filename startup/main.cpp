#include "platform/program.h"
#include "startup/startup.h"

#include <QApplication>

int main(int, char **argv)
{
    setUpApplication();
    // The program takes no command line: Qt sees the program's name alone.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    startProgram();
    const int result = QApplication::exec();
    platform::destroyEndedWindows();
    return result;
}
