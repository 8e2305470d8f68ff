#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace platform {

// The program's one way of telling the user something: a modal box with the
// text, an OK button, no icon and the program's title, the application's
// name, as its caption.
// Returns when the user has closed it.
void messageBox(QWidget *parent, const QString &text);

// Who answers the boxes. Unset, a real QMessageBox is shown and exec()-ed;
// a test sets its own answerer, which sees each text at the moment the box
// would show and answers at once. Returns the previous answerer.
using MessageAnswerer = std::function<void(const QString &text)>;
MessageAnswerer setMessageAnswerer(MessageAnswerer answerer);

} // namespace platform
