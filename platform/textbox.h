#pragma once

#include <QLineEdit>

#include <optional>

namespace platform {

// A single-line text box that behaves like the name boxes of the old
// Windows run time:
//  - every assignment of the text from code puts the selection start at the
//    beginning and then fires Change at once, nested inside the assignment;
//    user edits fire the same Change;
//  - the selection length counts from the selection start;
//  - the selection survives losing the focus (hidden while unfocused), and
//    Qt's own select-all on Tab or shortcut focus is left out, so that the
//    GotFocus handler alone decides what is selected.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    // These hide QLineEdit's own on purpose: see the class comment. They
    // are not virtual, so code that holds the box as a QLineEdit skips
    // Change and the caret rule; setTextUnchecked() is that way, by name.
    QString text() const;
    void setText(const QString &text);
    // Puts a text in as QLineEdit does: no Change, the caret at the end.
    void setTextUnchecked(const QString &text);
    // The same as setText(text().left(size)); while a Deferral holds the
    // text it is shortened in place, so that a long text cut many times is
    // not copied for each cut.
    void truncateText(qsizetype size);

    // While a Deferral lives, assignments only keep the new text aside: the
    // box lays it out once, when the Deferral ends or when it is next drawn
    // or used, however many assignments came in between. Long texts cut one
    // character at a time stay cheap that way.
    class Deferral
    {
    public:
        explicit Deferral(TextBox &box);
        ~Deferral();
        Deferral(const Deferral &) = delete;
        Deferral &operator=(const Deferral &) = delete;

    private:
        TextBox &m_box;
    };

    int selStart() const;
    int selLength() const;
    // Selects `length` characters from the selection start, clamped to the end.
    void setSelLength(int length);

    // Gives the box the keyboard focus; GotFocus runs before this returns,
    // unless the box had the focus already.
    void giveFocus();

signals:
    void Change();
    void GotFocus();
    void DblClick();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void assign(const QString &text);
    void settle();
    void showSelection(bool visible);

    int m_deferrals = 0;
    // The text assigned while a Deferral lives, not laid out yet; the
    // caret stands at its beginning, nothing selected.
    std::optional<QString> m_pendingText;

    QPalette m_normalPalette;
    bool m_gotFocusDone = false;
};

} // namespace platform
