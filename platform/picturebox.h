#pragma once

#include <QFrame>
#include <QPixmap>

namespace platform {

// A picture box: shows its picture at the picture's own size with the
// picture's top-left corner on its own, cut off at its edges; the rest of
// the box shows its background colour. Giving it a picture shares the
// picture's data, nothing is copied; giving it the picture it shows already
// changes nothing and repaints nothing.
class PictureBox : public QFrame
{
    Q_OBJECT

public:
    enum class Border { None, Single };

    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    QPixmap picture() const;

    void setBackColor(const QColor &color);
    void setBorder(Border border);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    qint64 m_pictureKey = 0; // its cache key, asked once
};

} // namespace platform
