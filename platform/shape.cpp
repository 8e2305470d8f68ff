/*
 * Paints a filled, outlined rectangle over the widget's whole area. The setters store a value and
 * ask for a repaint, and painting reads the stored values.
 */
#include "platform/shape.h"

#include <QPainter>

namespace platform {

Shape::Shape(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::setKind(Kind kind)
{
    m_kind = kind;
    update();
}

void Shape::setFillColor(const QColor &color)
{
    m_fill = color;
    update();
}

void Shape::setBorderColor(const QColor &color)
{
    m_border = color;
    update();
}

QColor Shape::borderColor() const
{
    return m_border.value_or(palette().color(QPalette::Text));
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A 1-pixel outline reaches one pixel past the rectangle's size to the right and below: in a
    // 100 by 20 widget, 99 by 19 is drawn and the outline stays inside.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.setPen(QPen(borderColor(), 0));
    p.setBrush(m_fill);
    if (m_kind == Kind::RoundedRectangle) {
        // The corner radius follows the shorter side, as thin bars show it.
        const qreal radius = qMin(width(), height()) / 4.0;
        p.setRenderHint(QPainter::Antialiasing, false);
        p.drawRoundedRect(r, radius, radius);
    } else {
        p.drawRect(r);
    }
}

} // namespace platform
