#pragma once

#include <QPixmap>
#include <QWidget>

// The numerals chart window: the chart is its background, drawn unscaled
// from the top left corner of the client area. It has no controls and does
// nothing but show; closing it destroys it.
class Form3 : public QWidget
{
    Q_OBJECT

public:
    explicit Form3(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
