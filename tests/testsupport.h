#pragma once

// What the suites share: the main window opened as the program opens it,
// the user's ways into it (paste, the caret keys, the menus by mouse), an
// answerer for the message boxes that records what each one showed, a
// reading of the grid as letter keys, and pixel helpers.

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class Form2;
class QAction;
class QMenu;
class QPushButton;
class QScrollBar;
class QWidget;

namespace platform {
class PictureBox;
class TextBox;
} // namespace platform

namespace testsupport {

// The program's messages, and the name box's text as the window opens.
const QString kTooLong = QStringLiteral("SORRY, YOUR NAME MUST NOT EXCEED 40 CHAR.");
const QString kNotALetter = QStringLiteral("sorry, your letters must be from a-z");
const QString kTypeSomething = QStringLiteral("You must type at least one character..");
const QString kPlaceholder = QStringLiteral("Type your name here");

// The main window, shown and active, the focus given to the name box.
std::unique_ptr<Form2> openMainWindow();

// The main window's controls and menus, found by their object names as in
// any Qt window. A name the window does not have stops the suite.
platform::TextBox *Text1(const Form2 &form);
QPushButton *Command1(const Form2 &form);
QPushButton *Command2(const Form2 &form);
platform::PictureBox *Picture1(const Form2 &form);
platform::PictureBox *Picture2(const Form2 &form);
platform::PictureBox *Picture3(const Form2 &form);
QScrollBar *VScroll1(const Form2 &form);
QMenu *menu(const Form2 &form, const char *name);     // "File", "View", "Options"
QAction *action(const Form2 &form, const char *name); // "Exit", "H_Numbers", "online", "B_pressed", "About"

// The letter key ("a" … "z", "space") of the sign box whose very picture
// cell `index` shows, or "" when it shows a picture of its own.
QString shownKey(const Form2 &form, int index);

// Cells `from` to `to` as one text: a letter for a sign, "_" for the blank
// picture of the sign box space, "." for a cell's own first picture.
QString grid(const Form2 &form, int from = 1, int to = 40);

// `n` cells of the blank picture, as grid() shows them.
QString blanks(int n);

// `n` letters, a to z over and over.
QString letters(int n);

// Puts `text` on the clipboard and pastes it with Ctrl+V into `target`.
void paste(QWidget *target, const QString &text);

// Ctrl+A, then Backspace.
void selectAllAndDelete(QWidget *box);

// Home, then Right `caret` times; a `caret` of -1 leaves the caret as it is.
void putCaret(QWidget *box, int caret);

// Chooses `item` with the mouse: `menu`'s title on the menu bar, then the
// item; a menu-bar item (`menu` null) is clicked on the bar itself. False
// when the menu did not open or did not close again.
bool chooseWithMouse(Form2 &form, QMenu *menu, QAction *item);

// Deletes every top-level window that has no parent; deleting one window
// can take others with it.
void deleteTopLevelWindows();

// The pixel's colour without its alpha.
QRgb rgb(const QImage &image, int x, int y);

// "(r,g,b)", for failure messages.
QString colourText(QRgb c);

// One message as the user met it: its text and the name box's text under it.
QString seenMessage(const QString &text, const QString &nameBox);

struct Message
{
    QString text;
    QString nameBox; // the name box's text while the box shows
    QString grid;    // cells 1 to 40 while the box shows
    bool coverShown; // the cover panel while the box shows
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
    // Each message as seenMessage() gives it.
    QStringList seen() const;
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
