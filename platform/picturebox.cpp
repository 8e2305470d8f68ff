#include "platform/picturebox.h"

namespace platform {

PictureBox::PictureBox(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
    setAutoFillBackground(true);
    setMargin(0);
    setIndent(0);
    setFocusPolicy(Qt::NoFocus);
    setBorder(Border::None);
}

void PictureBox::setPicture(const QPixmap &picture)
{
    if (picture.cacheKey() == m_shownKey)
        return;
    m_shownKey = picture.cacheKey();
    setPixmap(picture);
}

QPixmap PictureBox::picture() const
{
    return pixmap();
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

} // namespace platform
