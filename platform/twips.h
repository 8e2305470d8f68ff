#pragma once

#include <QRect>

class QWidget;

namespace platform {

// Layouts are kept in twips, as the old run time kept them: 1/1440 inch,
// 15 twips to the pixel at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return twips / kTwipsPerPixel;
}

QRect twipsRect(int left, int top, int width, int height);

// The edge that centres a window of `windowTwips` on a screen of
// `screenTwips`: single precision, unrounded (it can end in half a twip)
// and unbounded (negative on a screen smaller than the window).
float centredEdge(float screenTwips, float windowTwips);

float screenWidthTwips(const QWidget *window);
float screenHeightTwips(const QWidget *window);
// The whole window: frame, caption bar and menu bar included.
float outerWidthTwips(const QWidget *window);
float outerHeightTwips(const QWidget *window);

// Moves the window's outer left or top edge; a half twip rounds down to
// the pixel.
void setLeftTwips(QWidget *window, float left);
void setTopTwips(QWidget *window, float top);

// Left edge, then top edge, each from the sizes read just before it is set.
void centreAtLoad(QWidget *window);

} // namespace platform
