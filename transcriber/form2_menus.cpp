#include "transcriber/form2.h"

#include "platform/program.h"

void Form2::H_Numbers_Click()
{
}

void Form2::About_Click()
{
}

void Form2::Exit_Click()
{
    platform::endProgram();
}
