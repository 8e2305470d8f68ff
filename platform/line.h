#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

namespace platform {

// A straight line between two points given in twips, both ends drawn,
// solid and 1 pixel wide. Without a colour of its own it is drawn in the
// system's window-text colour.
class Line : public QWidget
{
    Q_OBJECT

public:
    explicit Line(QWidget *parent = nullptr);

    void setEndsTwips(int x1, int y1, int x2, int y2);
    void setBorderColor(const QColor &color);
    QColor borderColor() const;

    // The two ends in pixels of the parent.
    QPoint from() const { return m_from; }
    QPoint to() const { return m_to; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_from;
    QPoint m_to;
    std::optional<QColor> m_color;
};

} // namespace platform
