#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

namespace platform {

// A straight line between two points, both ends drawn, solid and 1 pixel
// wide. Without a colour of its own it is drawn in the system's window-text
// colour. Its ends are its place: the widget spans them, so a layout gives
// a line its ends (the properties `from` and `to`) and no geometry.
class Line : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPoint from READ from WRITE setFrom)
    Q_PROPERTY(QPoint to READ to WRITE setTo)

public:
    explicit Line(QWidget *parent = nullptr);

    // The two ends in pixels of the parent; either may come first.
    QPoint from() const { return m_from; }
    QPoint to() const { return m_to; }
    void setFrom(const QPoint &from);
    void setTo(const QPoint &to);

    void setBorderColor(const QColor &color);
    QColor borderColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void spanEnds();

    QPoint m_from;
    QPoint m_to;
    std::optional<QColor> m_color;
};

} // namespace platform
