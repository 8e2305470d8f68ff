#include "platform/messagebox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

static MessageAnswerer &answerer()
{
    static MessageAnswerer current;
    return current;
}

void messageBox(QWidget *parent, const QString &text)
{
    if (const MessageAnswerer &answer = answerer()) {
        answer(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    // Text only: some styles put a theme icon on the button, and a new one
    // for every box.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

MessageAnswerer setMessageAnswerer(MessageAnswerer next)
{
    // Moved out before the new one goes in, so the caller can put it back later.
    MessageAnswerer previous = std::move(answerer());
    answerer() = std::move(next);
    return previous;
}

} // namespace platform
