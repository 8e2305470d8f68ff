#pragma once

// What the suites share: the main window opened as the program opens it,
// an answerer for the message boxes that records what each one showed, and
// a reading of the grid as letter keys.

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class Form2;

namespace testsupport {

// The main window, shown and active, the focus given to the name box.
std::unique_ptr<Form2> openMainWindow();

// The letter key ("a" … "z", "space") of the sign box whose very picture
// cell `index` shows, or "" when it shows a picture of its own.
QString shownKey(const Form2 &form, int index);

// Cells `from` to `to` as one text: a letter for a sign, "_" for the blank
// picture of the sign box space, "." for a cell's own first picture.
QString grid(const Form2 &form, int from = 1, int to = 40);

struct Message
{
    QString text;
    QString nameBox;   // the name box's text while the box shows
    QString grid;      // cells 1 to 40 while the box shows
    bool coverShown;   // the cover panel while the box shows
};

// Answers every message box at once while it lives, and records it.
class MessageRecorder
{
public:
    explicit MessageRecorder(const Form2 *form = nullptr);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    QList<Message> messages;
    QStringList texts() const;
    // Runs while a box shows, after it is recorded.
    std::function<void(const QString &)> onMessage;
    // When set, only the text and the name box's length are kept, so that
    // very long runs stay small.
    bool light = false;
    qsizetype count = 0;

private:
    const Form2 *m_form;
};

} // namespace testsupport
