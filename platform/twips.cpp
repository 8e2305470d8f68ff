/*
 * Converts between twips and pixels and places windows by their outer frame. Sizes are read from
 * Qt in pixels and turned into twips, the centring is worked out there, and the result goes back
 * to whole pixels only when the window is moved.
 */
#include "platform/twips.h"

#include <QScreen>
#include <QWidget>
#include <cmath>

namespace platform {

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

float centredEdge(float screenTwips, float windowTwips)
{
    return (screenTwips - windowTwips) / 2.0f;
}

static QSize screenSize(const QWidget *window)
{
    const QScreen *screen = window->screen();
    return screen ? screen->geometry().size() : QSize();
}

float screenWidthTwips(const QWidget *window)
{
    return float(screenSize(window).width() * kTwipsPerPixel);
}

float screenHeightTwips(const QWidget *window)
{
    return float(screenSize(window).height() * kTwipsPerPixel);
}

float outerWidthTwips(const QWidget *window)
{
    return float(window->frameGeometry().width() * kTwipsPerPixel);
}

float outerHeightTwips(const QWidget *window)
{
    return float(window->frameGeometry().height() * kTwipsPerPixel);
}

static int toPixel(float twips)
{
    // Floor, not a plain cast, so that negative edges round the same way: -7.5 twips give pixel
    // -1, where a cast would give 0.
    return int(std::floor(twips / float(kTwipsPerPixel)));
}

void setLeftTwips(QWidget *window, float left)
{
    window->move(toPixel(left), window->frameGeometry().y());
}

void setTopTwips(QWidget *window, float top)
{
    window->move(window->frameGeometry().x(), toPixel(top));
}

void centreAtLoad(QWidget *window)
{
    // A screen of 28800 twips and a window of 6015 give 11392.5, which is pixel 759.
    setLeftTwips(window, centredEdge(screenWidthTwips(window), outerWidthTwips(window)));
    setTopTwips(window, centredEdge(screenHeightTwips(window), outerHeightTwips(window)));
}

} // namespace platform
