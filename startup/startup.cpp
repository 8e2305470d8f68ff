#include "startup/startup.h"

#include "platform/textbox.h"
#include "transcriber/form2.h"

void startProgram()
{
    auto *form2 = new Form2;
    form2->show();
    form2->activateWindow();
    form2->Text1->giveFocus();
}
