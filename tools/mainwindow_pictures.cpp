// The main window's own pictures: the side strip and the banner, two friezes
// of numeral signs on the light orange ground of the numerals chart, and the
// window's firecracker icon.

#include "tools/bitmapfile.h"
#include "tools/drawing.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace tools {

namespace {

const QColor kGround(252, 200, 131);

const QColor kStrokeGreen(24, 104, 36);
const QColor kArchRed(204, 36, 28);
const QColor kCoilPurple(112, 36, 150);
const QColor kLeafGreen(22, 98, 40);
const QColor kStalkGreen(52, 132, 48);
const QColor kBaseOrange(236, 122, 24);
const QColor kFingerBrown(128, 70, 28);
const QColor kNailBrown(206, 150, 96);
const QColor kTadpoleOlive(82, 82, 20);
const QColor kSkinOchre(204, 140, 44);
const QColor kWigBlue(34, 62, 176);
const QColor kKiltWhite(255, 255, 255);
const QColor kBandRed(208, 30, 30);
const QColor kOutline(70, 40, 16);

// Each sign is drawn in its own design units, scaled evenly to fit its box,
// centred across and standing on the box's bottom edge.
class SignFrame
{
public:
    SignFrame(QPainter &p, const QRectF &box, qreal designWidth, qreal designHeight)
        : m_p(p)
    {
        m_scale = qMin(box.width() / designWidth, box.height() / designHeight);
        m_p.save();
        m_p.translate(box.center().x() - designWidth * m_scale / 2,
                      box.bottom() - designHeight * m_scale);
        m_p.scale(m_scale, m_scale);
    }
    ~SignFrame() { m_p.restore(); }

    // A line width in design units that is never thinner than `pixels`.
    qreal width(qreal design, qreal pixels = 1.0) const
    {
        return qMax(design, pixels / m_scale);
    }

private:
    QPainter &m_p;
    qreal m_scale;
};

QPen roundPen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// 1: a short upright bar.
void drawStroke(QPainter &p, const QRectF &box)
{
    SignFrame f(p, box, 3, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(kStrokeGreen);
    p.drawRoundedRect(QRectF(0.3, 0, 2.4, 10), 1.0, 1.0);
}

// 10: an upside-down U that fills its box, its legs on the box's bottom.
void drawArch(QPainter &p, const QRectF &box)
{
    const qreal pen = qMax(box.width() * 0.25, 1.2);
    const qreal rx = (box.width() - pen) / 2;
    const qreal ry = qMin(rx * 1.1, box.height() - pen / 2);
    const qreal cx = box.center().x();
    const qreal top = box.top() + pen / 2;
    QPainterPath arch;
    arch.moveTo(cx - rx, box.bottom());
    arch.lineTo(cx - rx, top + ry);
    arch.arcTo(QRectF(cx - rx, top, 2 * rx, 2 * ry), 180, -180);
    arch.lineTo(cx + rx, box.bottom());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kArchRed, pen, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(arch);
}

// 100: a coiled rope, a spiral whose outer end runs off as a tail.
void drawCoil(QPainter &p, const QRectF &box)
{
    SignFrame f(p, box, 10, 10);
    const QPointF centre(5, 4.6);
    QPainterPath coil;
    const qreal turns = 1.6;
    const int steps = 120;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        const qreal angle = t * turns * 2 * M_PI;
        const qreal radius = 0.9 + 3.1 * t;
        const QPointF pt(centre.x() + radius * qCos(angle), centre.y() - radius * qSin(angle));
        if (i == 0)
            coil.moveTo(pt);
        else
            coil.lineTo(pt);
    }
    // The tail leaves the outer turn at the bottom and hangs down to one side.
    coil.quadTo(QPointF(7.6, 9.6), QPointF(9.3, 9.6));
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(kCoilPurple, f.width(1.1, 1.0)));
    p.drawPath(coil);
}

// 1,000: a leaf on a stalk that rises from an orange base.
void drawLotus(QPainter &p, const QRectF &box)
{
    SignFrame f(p, box, 10, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(kBaseOrange);
    QPainterPath base;
    base.moveTo(1.6, 22);
    base.cubicTo(QPointF(1.8, 18.6), QPointF(8.2, 18.6), QPointF(8.4, 22));
    base.closeSubpath();
    p.drawPath(base);

    QPainterPath stalk;
    stalk.moveTo(5, 19.6);
    stalk.cubicTo(QPointF(4.4, 15), QPointF(5.6, 11), QPointF(4.6, 7.4));
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(kStalkGreen, f.width(1.3, 1.0)));
    p.drawPath(stalk);

    // The leaf: a pointed blade leaning to one side, with a light midrib.
    QPainterPath leaf;
    leaf.moveTo(4.6, 9.0);
    leaf.cubicTo(QPointF(0.6, 7.4), QPointF(1.6, 2.0), QPointF(7.8, 0.3));
    leaf.cubicTo(QPointF(9.4, 4.2), QPointF(8.8, 8.0), QPointF(4.6, 9.0));
    p.setPen(Qt::NoPen);
    p.setBrush(kLeafGreen);
    p.drawPath(leaf);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kStalkGreen, f.width(0.6, 0.5), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.9, 8.0), QPointF(7.2, 1.6));
}

// 10,000: an upright finger, bent over at the top.
void drawFinger(QPainter &p, const QRectF &box)
{
    SignFrame f(p, box, 7, 22);
    QPainterPath finger;
    finger.moveTo(2.6, 21.2);
    finger.lineTo(2.6, 6.0);
    finger.cubicTo(QPointF(2.6, 2.0), QPointF(5.4, 1.4), QPointF(5.6, 4.6));
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(kFingerBrown, f.width(3.0, 1.6)));
    p.drawPath(finger);
    // The nail, on the outside of the bent tip.
    p.setPen(Qt::NoPen);
    p.setBrush(kNailBrown);
    p.drawEllipse(QRectF(5.2, 3.0, 1.4, 2.0));
}

// 100,000: a tadpole lying flat, head to the left, its tail curling up
// behind.
void drawTadpole(QPainter &p, const QRectF &box)
{
    SignFrame f(p, box, 20, 10);
    QPainterPath tail;
    tail.moveTo(8, 5.2);
    tail.cubicTo(QPointF(12, 4.6), QPointF(15, 7.8), QPointF(18.6, 4.2));
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(kTadpoleOlive, f.width(1.9, 1.1)));
    p.drawPath(tail);
    p.setPen(Qt::NoPen);
    p.setBrush(kTadpoleOlive);
    p.drawEllipse(QRectF(0.6, 1.8, 9.2, 6.6));
    // A light eye near the front of the head.
    p.setBrush(kGround);
    p.drawEllipse(QRectF(2.2, 3.4, f.width(1.5, 0.9), f.width(1.5, 0.9)));
}

// The same tadpole rearing up: the head raised, the tail swinging down to
// the ground and out behind.
void drawRearingTadpole(QPainter &p, const QRectF &box)
{
    SignFrame f(p, box, 12, 14);
    QPainterPath tail;
    tail.moveTo(4.8, 7.6);
    tail.cubicTo(QPointF(5.2, 11.6), QPointF(7.6, 13.2), QPointF(11.2, 12.6));
    tail.lineTo(11.6, 10.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(kTadpoleOlive, f.width(1.7, 1.1)));
    p.drawPath(tail);
    p.save();
    p.translate(4.2, 4.4);
    p.rotate(18);
    p.setPen(Qt::NoPen);
    p.setBrush(kTadpoleOlive);
    p.drawEllipse(QRectF(-3.1, -4.2, 6.2, 8.4));
    p.setBrush(kGround);
    const qreal eye = f.width(1.4, 0.9);
    p.drawEllipse(QRectF(-1.6, -2.6, eye, eye));
    p.restore();
}

// 1,000,000: a figure kneeling on one knee, both arms raised, facing left.
void drawKneelingFigure(QPainter &p, const QRectF &box)
{
    SignFrame f(p, box, 20, 26);
    const qreal limb = f.width(2.0, 1.1);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(kSkinOchre, limb));

    // Arms: from the shoulders out, then the forearms straight up.
    QPainterPath arms;
    arms.moveTo(8.2, 11.4);
    arms.lineTo(3.8, 11.0);
    arms.lineTo(3.2, 2.8);
    arms.moveTo(11.8, 11.4);
    arms.lineTo(16.2, 11.0);
    arms.lineTo(16.8, 2.8);
    p.drawPath(arms);

    // The raised knee in front with its shin down to the ground, and the
    // other leg folded under the seat.
    QPainterPath legs;
    legs.moveTo(10.0, 19.6);
    legs.lineTo(3.6, 19.0);
    legs.lineTo(4.2, 24.8);
    legs.lineTo(2.4, 25.0);
    legs.moveTo(7.0, 24.9);
    legs.lineTo(15.4, 24.9);
    p.drawPath(legs);

    // Torso.
    p.setPen(Qt::NoPen);
    p.setBrush(kSkinOchre);
    QPainterPath torso;
    torso.moveTo(7.6, 10.6);
    torso.lineTo(12.4, 10.6);
    torso.lineTo(11.6, 16.8);
    torso.lineTo(8.4, 16.8);
    torso.closeSubpath();
    p.drawPath(torso);

    // White kilt from the waist over the seat, the thigh's end left bare.
    QPainterPath kilt;
    kilt.moveTo(8.2, 16.4);
    kilt.lineTo(11.8, 16.4);
    kilt.cubicTo(QPointF(14.0, 18.0), QPointF(15.0, 21.6), QPointF(14.6, 23.8));
    kilt.lineTo(7.2, 22.6);
    kilt.lineTo(6.6, 18.2);
    kilt.closeSubpath();
    p.setPen(QPen(kOutline, f.width(0.35, 0.35)));
    p.setBrush(kKiltWhite);
    p.drawPath(kilt);

    // Red belt and collar.
    p.setPen(QPen(kBandRed, f.width(1.1, 0.8), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(8.0, 16.6), QPointF(12.0, 16.6));
    p.drawLine(QPointF(8.0, 10.9), QPointF(12.0, 10.9));

    // Head: the face towards the left, the blue wig down to the shoulders.
    p.setPen(Qt::NoPen);
    p.setBrush(kSkinOchre);
    p.drawEllipse(QRectF(6.8, 4.6, 5.2, 5.6));
    QPainterPath wig;
    wig.moveTo(8.0, 5.2);
    wig.cubicTo(QPointF(9.4, 3.4), QPointF(13.6, 3.8), QPointF(13.2, 7.4));
    wig.lineTo(12.8, 10.4);
    wig.lineTo(10.8, 10.4);
    wig.lineTo(10.8, 7.8);
    wig.cubicTo(QPointF(9.8, 7.0), QPointF(8.6, 6.4), QPointF(8.0, 5.2));
    p.setBrush(kWigBlue);
    p.drawPath(wig);
}

// The side strip shows its top-left 32 × 228 pixels; the signs stay there.
QImage sideStrip()
{
    QImage image(35, 238, QImage::Format_RGB32);
    image.fill(kGround);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    drawKneelingFigure(p, QRectF(2, 2, 28, 36));
    drawTadpole(p, QRectF(3, 42, 26, 13));
    drawFinger(p, QRectF(4, 60, 10, 36));
    drawLotus(p, QRectF(15, 70, 13, 26));
    drawLotus(p, QRectF(4, 100, 24, 46));

    // Six arches: one over two over three, centred on the visible width.
    for (int r = 0; r < 3; ++r) {
        const int count = r + 1;
        const int left = 16 - 5 * count + 1;
        for (int i = 0; i < count; ++i)
            drawArch(p, QRectF(left + 10 * i, 151 + 12 * r, 8, 10));
    }

    drawKneelingFigure(p, QRectF(1, 192, 15, 26));
    drawKneelingFigure(p, QRectF(16, 192, 15, 26));
    return image;
}

QImage banner()
{
    QImage image(600, 60, QImage::Format_RGB32);
    image.fill(kGround);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The buttons and the name box cover most of the banner. What stays in
    // sight (in the banner's own pixels): a band of 13 to 15 rows along the
    // bottom (from y 38 under Clear, from 40 elsewhere), the gap between
    // Clear and Transform (x 90 to 141) and the part right of the name box
    // (x 565 to 595). The box cuts off everything from x 596 and y 53.
    const qreal base = 52.0;

    // Under Clear: a tadpole rearing up, two kneeling figures.
    drawRearingTadpole(p, QRectF(12, 38.5, 13, base - 38.5));
    drawKneelingFigure(p, QRectF(40, 38.5, 12, base - 38.5));
    drawKneelingFigure(p, QRectF(56, 38.5, 12, base - 38.5));

    // Between Clear and Transform: a bent finger, a lotus plant, a coil
    // over an arch; a lotus plant, a coil over an arch, a stroke.
    const qreal top = base - 21;
    const qreal half = 10.2;
    drawFinger(p, QRectF(91, top, 6.5, 21));
    drawLotus(p, QRectF(97.5, top, 8.5, 21));
    drawCoil(p, QRectF(106.5, top, 10, half));
    drawArch(p, QRectF(106.5, base - half, 10, half));
    drawLotus(p, QRectF(119, top, 8.5, 21));
    drawCoil(p, QRectF(127.5, top, 10, half));
    drawArch(p, QRectF(127.5, base - half, 10, half));
    drawStroke(p, QRectF(137.5, base - 9, 3, 9));

    // In the 13 rows under Transform, down to the box's edge: four arches,
    // two over two; under the name box: two tadpoles, one over the other.
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 2; ++i)
            drawArch(p, QRectF(181 + i * 9.5, 40 + r * 7, 8, 6));
    drawTadpole(p, QRectF(398, 40, 14, 6.2));
    drawTadpole(p, QRectF(398, 46.8, 14, 6.2));

    // Right of the name box: a kneeling figure.
    drawKneelingFigure(p, QRectF(566, 8, 29, 43));
    return image;
}

// The firecracker in the 16 standard colours, without antialiasing: a red
// tube lying from the upper left to the lower right, its fuse burning at
// the upper end and throwing sparks.
QImage firecracker(int size)
{
    const QColor black(0, 0, 0);
    const QColor maroon(128, 0, 0);
    const QColor red(255, 0, 0);
    const QColor yellow(255, 255, 0);
    const QColor white(255, 255, 255);
    const QColor grey(128, 128, 128);

    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const bool small = size < 24;

    // The tube, pixel by pixel: along its axis from the fuse end (u = 0) to
    // the far end, and across it (v), negative towards the lower left.
    const qreal from = small ? 5.5 : 10;
    const qreal to = small ? 13.3 : 27;
    const QPointF start(from, from);
    const qreal length = (to - from) * M_SQRT2;
    const qreal radius = small ? 2.7 : 4.4;
    auto inside = [&](int x, int y, qreal *u, qreal *v) {
        const qreal dx = x + 0.5 - start.x();
        const qreal dy = y + 0.5 - start.y();
        *u = (dx + dy) / M_SQRT2;
        *v = (dx - dy) / M_SQRT2;
        return *u >= -radius * 0.25 && *u <= length && qAbs(*v) <= radius;
    };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            qreal u, v;
            if (!inside(x, y, &u, &v))
                continue;
            qreal nu, nv;
            const bool edge = !inside(x - 1, y, &nu, &nv) || !inside(x + 1, y, &nu, &nv)
                || !inside(x, y - 1, &nu, &nv) || !inside(x, y + 1, &nu, &nv);
            // Shaded along the lower side, a glint along the upper one.
            const bool shaded = v < -radius + (small ? 1.9 : 2.3);
            QColor c = shaded ? maroon : red;
            if (!small && v > radius - 2.7 && v < radius - 1.3)
                c = white;
            // Two yellow paper bands near the ends.
            const qreal band = small ? 0.55 : 1.1;
            if (qAbs(u - 0.22 * length) < band || qAbs(u - 0.8 * length) < band)
                c = shaded ? QColor(128, 128, 0) : yellow;
            if (edge)
                c = black;
            image.setPixelColor(x, y, c);
        }
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (small) {
        // Fuse, its glowing tip and a few sparks, pixel by pixel.
        p.setPen(grey);
        p.drawPoint(4, 4);
        p.drawPoint(5, 4);
        p.setPen(white);
        p.drawPoint(3, 3);
        p.setPen(yellow);
        p.drawPoint(2, 2);
        p.drawPoint(2, 3);
        p.drawPoint(3, 2);
        p.drawPoint(1, 1);
        p.drawPoint(3, 0);
        p.drawPoint(0, 3);
        p.setPen(red);
        p.drawPoint(5, 1);
        p.drawPoint(1, 5);
        p.drawPoint(1, 0);
        return image;
    }
    // The fuse: a grey cord curling out of the upper end.
    p.setPen(QPen(grey, 2, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(QPoint(9, 9), QPoint(8, 7));
    p.drawLine(QPoint(8, 7), QPoint(7, 6));
    // Where it burns: a white core in a yellow glow.
    p.setPen(Qt::NoPen);
    p.setBrush(yellow);
    p.drawRect(4, 4, 3, 3);
    p.setBrush(white);
    p.drawRect(5, 5, 1, 1);
    // Sparks flying off: yellow rays, white and red flecks.
    p.setPen(yellow);
    p.drawLine(QPoint(5, 3), QPoint(5, 0));
    p.drawLine(QPoint(3, 5), QPoint(0, 5));
    p.drawLine(QPoint(3, 3), QPoint(2, 2));
    p.drawLine(QPoint(7, 3), QPoint(9, 1));
    p.drawLine(QPoint(3, 7), QPoint(1, 9));
    p.setPen(white);
    p.drawPoint(8, 0);
    p.drawPoint(0, 8);
    p.drawPoint(2, 0);
    p.drawPoint(0, 2);
    p.drawPoint(11, 2);
    p.setPen(red);
    p.drawPoint(7, 0);
    p.drawPoint(0, 7);
    p.drawPoint(10, 3);
    p.drawPoint(3, 10);
    p.drawPoint(1, 1);
    p.drawPoint(2, 12);
    return image;
}

} // namespace

bool drawMainWindow(const QString &dir)
{
    const bool strip = write24BitBmp(dir + QStringLiteral("/side-strip.bmp"), sideStrip());
    const bool band = write24BitBmp(dir + QStringLiteral("/banner.bmp"), banner());
    const bool icon = write16ColourIcon(dir + QStringLiteral("/icons/firecracker.ico"),
                                        {firecracker(32), firecracker(16)});
    return strip && band && icon;
}

} // namespace tools
