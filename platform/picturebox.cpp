/*
 * Paints one pixmap over the frame and background that QFrame and the palette supply.
 */
#include "platform/picturebox.h"

#include <QPainter>
#include <QStyle>

namespace platform {

PictureBox::PictureBox(QWidget *parent)
    : QFrame(parent)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    setBorder(Border::None);
}

void PictureBox::setPicture(const QPixmap &picture)
{
    // Copies of one pixmap share a cache key, so no pixels are compared. A null pixmap's key is 0,
    // as is the initial m_pictureKey, so clearing an empty box returns early.
    const qint64 key = picture.cacheKey();
    if (key == m_pictureKey)
        return;
    m_picture = picture;
    m_pictureKey = key;
    // Only the box changes: nothing around it moves or resizes.
    update();
}

QPixmap PictureBox::picture() const
{
    return m_picture;
}

void PictureBox::setBackColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
}

void PictureBox::setBorder(Border border)
{
    if (border == Border::Single) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    // With a Single border contentsRect() starts one pixel in, keeping the picture off the frame.
    if (!m_picture.isNull())
        style()->drawItemPixmap(&painter, contentsRect(), Qt::AlignLeft | Qt::AlignTop, m_picture);
}

} // namespace platform
