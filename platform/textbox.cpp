#include "platform/textbox.h"

#include <QFocusEvent>
#include <QMouseEvent>

#include <limits>

namespace platform {

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    // The name box sets no limit of its own on the length of its text.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
    m_normalPalette = palette();
    showSelection(false);
}

QString TextBox::text() const
{
    return m_pendingText ? *m_pendingText : QLineEdit::text();
}

void TextBox::setText(const QString &text)
{
    const bool changed = text != this->text();
    if (m_deferrals > 0)
        m_pendingText = text;
    else
        assign(text);
    if (changed)
        emit Change();
}

void TextBox::setTextUnchecked(const QString &text)
{
    settle();
    const QSignalBlocker quiet(this);
    QLineEdit::setText(text);
}

void TextBox::truncateText(qsizetype size)
{
    if (!m_pendingText) {
        setText(text().left(size));
        return;
    }
    if (size >= m_pendingText->size())
        return;
    m_pendingText->truncate(size);
    emit Change();
}

void TextBox::assign(const QString &text)
{
    const QSignalBlocker quiet(this);
    QLineEdit::setText(text);
    setCursorPosition(0);
}

void TextBox::settle()
{
    if (!m_pendingText)
        return;
    const QString text = std::move(*m_pendingText);
    m_pendingText.reset();
    assign(text);
}

TextBox::Deferral::Deferral(TextBox &box)
    : m_box(box)
{
    ++m_box.m_deferrals;
}

TextBox::Deferral::~Deferral()
{
    if (--m_box.m_deferrals == 0)
        m_box.settle();
}

bool TextBox::event(QEvent *event)
{
    // Whatever reaches the box (painting, keys, the mouse, the focus) sees
    // the text as assigned.
    settle();
    return QLineEdit::event(event);
}

int TextBox::selStart() const
{
    if (m_pendingText)
        return 0;
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TextBox::selLength() const
{
    if (m_pendingText)
        return 0;
    return hasSelectedText() ? int(selectedText().size()) : 0;
}

void TextBox::setSelLength(int length)
{
    settle();
    const int start = selStart();
    const int room = int(QLineEdit::text().size()) - start;
    const int n = qBound(0, length, room);
    if (n == 0) {
        deselect();
        setCursorPosition(start);
    } else {
        setSelection(start, n);
    }
}

void TextBox::giveFocus()
{
    settle();
    if (hasFocus())
        return;
    m_gotFocusDone = false;
    setFocus(Qt::OtherFocusReason);
    // In a window that is not active yet Qt delivers the focus later, with
    // the window's activation; the old run time ran GotFocus at once.
    if (!m_gotFocusDone) {
        m_gotFocusDone = true;
        emit GotFocus();
    }
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    // Qt would select all on Tab or a shortcut; GotFocus decides instead.
    QFocusEvent neutral(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&neutral);
    showSelection(true);
    // Coming back from another window (a message box, a menu) or from the
    // menu bar used by the keyboard is no new focus.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return;
    m_gotFocusDone = true;
    emit GotFocus();
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    // Qt drops the selection when the focus leaves; the box keeps it.
    QFocusEvent keep(event->type(), Qt::PopupFocusReason);
    QLineEdit::focusOutEvent(&keep);
    showSelection(false);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit DblClick();
}

void TextBox::showSelection(bool visible)
{
    QPalette pal = m_normalPalette;
    if (!visible) {
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(group, QPalette::Highlight, pal.color(group, QPalette::Base));
            pal.setColor(group, QPalette::HighlightedText, pal.color(group, QPalette::Text));
        }
    }
    setPalette(pal);
}

} // namespace platform
