#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

namespace platform {

// A decorative shape: a rectangle, square-cornered or rounded, filled solid
// and outlined 1 pixel wide. Without an outline colour of its own it is
// outlined in the system's window-text colour.
class Shape : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Rectangle, RoundedRectangle };

    explicit Shape(QWidget *parent = nullptr);

    void setKind(Kind kind);
    void setFillColor(const QColor &color);
    void setBorderColor(const QColor &color);

    Kind kind() const { return m_kind; }
    QColor fillColor() const { return m_fill; }
    QColor borderColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind = Kind::Rectangle;
    QColor m_fill = Qt::transparent;
    std::optional<QColor> m_border;
};

} // namespace platform
