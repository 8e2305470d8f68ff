/*
 * Creates the splash window and runs its start-up before returning it.
 */
#include "startup/startup.h"

#include "startup/form1.h"

Form1 *startProgram()
{
    auto *form1 = new Form1;
    form1->load();
    return form1;
}
