/*
 * Keeps the widget's rectangle in step with two ends given in parent coordinates, and shifts them
 * back when painting.
 */
#include "platform/line.h"

#include <QPainter>

namespace platform {

Line::Line(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Line::setFrom(const QPoint &from)
{
    m_from = from;
    spanEnds();
}

void Line::setTo(const QPoint &to)
{
    m_to = to;
    spanEnds();
}

void Line::spanEnds()
{
    // The widget spans both ends, ends included.
    setGeometry(QRect(QPoint(qMin(m_from.x(), m_to.x()), qMin(m_from.y(), m_to.y())),
                      QPoint(qMax(m_from.x(), m_to.x()), qMax(m_from.y(), m_to.y()))));
    // With `to` at (5,5), moving `from` from (0,0) to (0,10) keeps the size but flips the
    // diagonal, so a repaint is requested.
    update();
}

void Line::setBorderColor(const QColor &color)
{
    m_color = color;
    update();
}

QColor Line::borderColor() const
{
    return m_color.value_or(palette().color(QPalette::Text));
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(borderColor(), 0));
    const QPoint origin = geometry().topLeft();
    // Ends (20,5) and (8,5) put the widget at (8,5) and draw (12,0) to (0,0).
    p.drawLine(m_from - origin, m_to - origin);
}

} // namespace platform
