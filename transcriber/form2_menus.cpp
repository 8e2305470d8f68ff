#include "transcriber/form2.h"

#include "platform/program.h"
#include "transcriber/form3.h"
#include "transcriber/form4.h"

namespace {

// Shows a window modeless; chosen again, the open window comes to the front
// where the user left it.
void showModeless(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void Form2::H_Numbers_Click()
{
    // One chart window at most; closing it destroys it, and the next choice
    // makes it anew at its first place.
    if (!m_form3)
        m_form3 = new Form3;
    showModeless(m_form3);
}

void Form2::About_Click()
{
    if (!m_form4)
        m_form4 = new Form4(this);
    showModeless(m_form4);
}

void Form2::Exit_Click()
{
    platform::endProgram();
}
