/*
 * Makes the process-wide settings, then a heap Form1 whose load() returns only after the splash
 * pause.
 */
#include "startup/startup.h"

#include "platform/fonts.h"
#include "startup/form1.h"

#include <QCoreApplication>

void setUpApplication()
{
    platform::installFontSubstitutions();
    QCoreApplication::setApplicationName(QStringLiteral("sildrevantic"));
}

Form1 *startProgram()
{
    auto *form1 = new Form1;
    form1->load();
    return form1;
}
