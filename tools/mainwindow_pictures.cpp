// The main window's own pictures: the side strip and the banner, two friezes
// of numeral signs on the light orange ground of the numerals chart, and the
// window's firecracker icon.

#include "tools/bitmapfile.h"
#include "tools/drawing.h"
#include "tools/numeralsigns.h"
#include "tools/pixelicon.h"
#include "tools/standardpalette.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

namespace tools {

namespace {

// A sign as large as fits in `room`, standing on the room's bottom edge.
void drawFitted(QPainter &p, NumeralSign sign, const QRectF &room)
{
    drawNumeralSign(p, sign, fitNumeralSign(sign, room));
}

// The side strip shows its top-left 32 × 228 pixels; the signs stay there.
QImage sideStrip()
{
    QImage image(35, 238, QImage::Format_RGB32);
    image.fill(kNumeralsGround);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    drawFitted(p, NumeralSign::Figure, QRectF(2, 2, 28, 36));
    drawFitted(p, NumeralSign::Tadpole, QRectF(3, 42, 26, 13));
    drawNumeralSign(p, NumeralSign::Finger, QRectF(5, 60, 8, 36));
    drawFitted(p, NumeralSign::Lotus, QRectF(15, 70, 13, 26));
    drawFitted(p, NumeralSign::Lotus, QRectF(4, 100, 24, 46));

    // Six arches: one over two over three, centred on the visible width.
    for (int r = 0; r < 3; ++r) {
        const int count = r + 1;
        const int left = 16 - 5 * count + 1;
        for (int i = 0; i < count; ++i)
            drawNumeralSign(p, NumeralSign::Arch, QRectF(left + 10 * i, 151 + 12 * r, 8, 10));
    }

    drawFitted(p, NumeralSign::Figure, QRectF(1, 192, 15, 26));
    drawFitted(p, NumeralSign::Figure, QRectF(16, 192, 15, 26));
    return image;
}

QImage banner()
{
    QImage image(600, 60, QImage::Format_RGB32);
    image.fill(kNumeralsGround);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The buttons and the name box cover most of the banner. What stays in
    // sight (in the banner's own pixels): a band of 13 to 15 rows along the
    // bottom (from y 38 under Clear, from 40 elsewhere), the gap between
    // Clear and Transform (x 90 to 141) and the part right of the name box
    // (x 565 to 595). The box cuts off everything from x 596 and y 53.
    const qreal base = 52.0;

    // Under Clear: a tadpole rearing up, two kneeling figures.
    drawFitted(p, NumeralSign::RearingTadpole, QRectF(12, 38.5, 13, base - 38.5));
    drawFitted(p, NumeralSign::Figure, QRectF(40, 38.5, 12, base - 38.5));
    drawFitted(p, NumeralSign::Figure, QRectF(56, 38.5, 12, base - 38.5));

    // Between Clear and Transform: a bent finger, a lotus plant, a coil
    // over an arch; a lotus plant, a coil over an arch, a stroke.
    const qreal top = base - 21;
    const qreal half = 10.2;
    drawNumeralSign(p, NumeralSign::Finger, QRectF(91, top, 6.5, 21));
    drawFitted(p, NumeralSign::Lotus, QRectF(97.5, top, 8.5, 21));
    drawFitted(p, NumeralSign::Coil, QRectF(106.5, top, 10, half));
    drawNumeralSign(p, NumeralSign::Arch, QRectF(106.5, base - half, 10, half));
    drawFitted(p, NumeralSign::Lotus, QRectF(119, top, 8.5, 21));
    drawFitted(p, NumeralSign::Coil, QRectF(127.5, top, 10, half));
    drawNumeralSign(p, NumeralSign::Arch, QRectF(127.5, base - half, 10, half));
    drawFitted(p, NumeralSign::Stroke, QRectF(137.5, base - 9, 3, 9));

    // In the 13 rows under Transform, down to the box's edge: four arches,
    // two over two; under the name box: two tadpoles, one over the other.
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 2; ++i)
            drawNumeralSign(p, NumeralSign::Arch, QRectF(181 + i * 9.5, 40 + r * 7, 8, 5.8));
    drawFitted(p, NumeralSign::Tadpole, QRectF(398, 40, 14, 6.2));
    drawFitted(p, NumeralSign::Tadpole, QRectF(398, 46.8, 14, 6.2));

    // Right of the name box: a kneeling figure.
    drawFitted(p, NumeralSign::Figure, QRectF(566, 8, 29, 43));
    return image;
}

// The firecracker in the 16 standard colours, without antialiasing: a red
// tube lying from the upper left to the lower right, its fuse burning at
// the upper end and throwing sparks.
QImage firecracker()
{
    using namespace standard;
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);

    // The tube, pixel by pixel: along its axis from the fuse end (u = 0) to
    // the far end, and across it (v), negative towards the lower left. The
    // axis runs from (10, 10) to (27, 27).
    const QPointF start(10, 10);
    const qreal length = (27 - 10) * M_SQRT2;
    const qreal radius = 4.4;
    auto inside = [&](int x, int y, qreal *u, qreal *v) {
        const qreal dx = x + 0.5 - start.x();
        const qreal dy = y + 0.5 - start.y();
        *u = (dx + dy) / M_SQRT2;
        *v = (dx - dy) / M_SQRT2;
        return *u >= -radius * 0.25 && *u <= length && qAbs(*v) <= radius;
    };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            qreal u, v;
            if (!inside(x, y, &u, &v))
                continue;
            qreal nu, nv;
            const bool edge = !inside(x - 1, y, &nu, &nv) || !inside(x + 1, y, &nu, &nv) || !inside(x, y - 1, &nu, &nv)
                || !inside(x, y + 1, &nu, &nv);
            // Shaded along the lower side, a glint along the upper one.
            const bool shaded = v < -radius + 2.3;
            QColor c = shaded ? DarkRed : Red;
            if (v > radius - 2.7 && v < radius - 1.3)
                c = White;
            // Two yellow paper bands near the ends.
            const qreal band = 1.1;
            if (qAbs(u - 0.22 * length) < band || qAbs(u - 0.8 * length) < band)
                c = shaded ? Olive : Yellow;
            if (edge)
                c = Black;
            image.setPixelColor(x, y, c);
        }
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The fuse: a grey cord curling out of the upper end.
    p.setPen(QPen(DarkGrey, 2, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(QPoint(9, 9), QPoint(8, 7));
    p.drawLine(QPoint(8, 7), QPoint(7, 6));
    // Where it burns: a white core in a yellow glow.
    p.setPen(Qt::NoPen);
    p.setBrush(Yellow);
    p.drawRect(4, 4, 3, 3);
    p.setBrush(White);
    p.drawRect(5, 5, 1, 1);
    // Sparks flying off: yellow rays, white and red flecks.
    p.setPen(Yellow);
    p.drawLine(QPoint(5, 3), QPoint(5, 0));
    p.drawLine(QPoint(3, 5), QPoint(0, 5));
    p.drawLine(QPoint(3, 3), QPoint(2, 2));
    p.drawLine(QPoint(7, 3), QPoint(9, 1));
    p.drawLine(QPoint(3, 7), QPoint(1, 9));
    p.setPen(White);
    p.drawPoint(8, 0);
    p.drawPoint(0, 8);
    p.drawPoint(2, 0);
    p.drawPoint(0, 2);
    p.drawPoint(11, 2);
    p.setPen(Red);
    p.drawPoint(7, 0);
    p.drawPoint(0, 7);
    p.drawPoint(10, 3);
    p.drawPoint(3, 10);
    p.drawPoint(1, 1);
    p.drawPoint(2, 12);
    return image;
}

// The same firecracker at 16 pixels: the tube with its shading and one
// band at each end, the grey fuse with its white tip, the sparks.
QImage smallFirecracker()
{
    return pixelIcon({
        ".R.Y............",
        ".Y...R..........",
        "..YY............",
        "Y.YW............",
        "....DDKK........",
        ".R...KRRK.......",
        "....KRRYYK......",
        "....KMYYRRK.....",
        ".....KORRRRK....",
        "......KMRRRRK...",
        ".......KMRRRYK..",
        "........KMRYYRK.",
        ".........KOYRK..",
        "..........KMK...",
        "...........K....",
        "................",
    });
}

} // namespace

bool drawMainWindow(const QString &dir)
{
    const bool strip = write24BitBmp(dir + QStringLiteral("/side-strip.bmp"), sideStrip());
    const bool band = write24BitBmp(dir + QStringLiteral("/banner.bmp"), banner());
    const bool icon =
        write16ColourIcon(dir + QStringLiteral("/icons/firecracker.ico"), {firecracker(), smallFirecracker()});
    return strip && band && icon;
}

} // namespace tools
