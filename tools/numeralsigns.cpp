#include "tools/numeralsigns.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QtMath>

namespace tools {

namespace {

const QColor kStrokeGreen(24, 104, 36);
const QColor kStrokeEdge(12, 66, 20);
const QColor kArchRed(204, 36, 28);
const QColor kArchEdge(140, 20, 14);
const QColor kCoilPurple(112, 36, 150);
const QColor kLeafGreen(22, 98, 40);
const QColor kLeafVein(70, 150, 70);
const QColor kLeafEdge(10, 52, 20);
const QColor kStalkGreen(52, 132, 48);
const QColor kBaseOrange(236, 122, 24);
const QColor kBaseEdge(168, 78, 10);
const QColor kFingerBrown(128, 70, 28);
const QColor kFingerEdge(74, 38, 12);
const QColor kNail(214, 160, 104);
const QColor kTadpoleOlive(82, 82, 20);
const QColor kSkinOchre(204, 140, 44);
const QColor kWigBlue(34, 62, 176);
const QColor kKiltWhite(255, 255, 255);
const QColor kBandRed(208, 30, 30);
const QColor kOutline(70, 40, 16);

// Line widths in the sign's own units that never come out thinner than a
// given number of pixels, so that small signs keep their limbs.
class Lines
{
public:
    explicit Lines(qreal pixel)
        : m_pixel(pixel)
    {
    }
    qreal width(qreal own, qreal pixels) const { return qMax(own, pixels * m_pixel); }

private:
    qreal m_pixel; // one pixel, in the sign's own units
};

// A shape filled and edged, for the signs that need an outline to stand out
// from the ground.
void fillEdged(QPainter &p, const QPainterPath &shape, const QColor &fill, const QColor &edge, qreal width)
{
    p.setPen(QPen(edge, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(shape);
}

// A centre line turned into a band `width` wide, with round ends.
QPainterPath band(const QPainterPath &centre, qreal width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(centre).simplified();
}

// 1: a short upright bar.
void drawStroke(QPainter &p)
{
    QPainterPath bar;
    bar.addRoundedRect(QRectF(0.5, 0.3, 3.0, 12.4), 1.2, 1.2);
    fillEdged(p, bar, kStrokeGreen, kStrokeEdge, 0.5);
}

// 10: an upside-down U.
void drawArch(QPainter &p, const Lines &lines)
{
    QPainterPath centre;
    centre.moveTo(2.0, 13);
    centre.lineTo(2.0, 6.1);
    centre.arcTo(QRectF(2.0, 2.1, 8.0, 8.0), 180, -180);
    centre.lineTo(10.0, 13);
    fillEdged(p, band(centre, lines.width(3.0, 1.2), Qt::FlatCap), kArchRed, kArchEdge, 0.45);
}

// 100: a coiled rope, a spiral whose outer end runs off as a tail.
void drawCoil(QPainter &p, const Lines &lines)
{
    const QPointF centre(7.2, 6.8);
    const qreal turns = 2.25;
    const int steps = 160;
    QPainterPath coil;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        // The outer end comes out at the bottom of the coil.
        const qreal angle = -M_PI / 2 - (1 - t) * turns * 2 * M_PI;
        const qreal radius = 0.6 + 5.3 * t;
        const QPointF pt(centre.x() + radius * qCos(angle), centre.y() - radius * qSin(angle));
        if (i == 0)
            coil.moveTo(pt);
        else
            coil.lineTo(pt);
    }
    coil.cubicTo(QPointF(9.9, 12.7), QPointF(12.2, 14.5), QPointF(14.5, 13.2));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kCoilPurple, lines.width(1.6, 1.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(coil);
}

// 1,000: a broad leaf on a stalk that rises from an orange base.
void drawLotus(QPainter &p, const Lines &lines)
{
    QPainterPath base;
    base.moveTo(1.2, 33.6);
    base.cubicTo(QPointF(1.6, 28.6), QPointF(11.4, 28.6), QPointF(11.8, 33.6));
    base.closeSubpath();
    fillEdged(p, base, kBaseOrange, kBaseEdge, 0.5);

    QPainterPath stalk;
    stalk.moveTo(6.5, 30.0);
    stalk.cubicTo(QPointF(5.6, 24), QPointF(7.4, 17), QPointF(6.0, 10.5));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kStalkGreen, lines.width(1.5, 1.0), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stalk);

    // The leaf: a broad blade on the stalk's tip, its point bent over.
    QPainterPath leaf;
    leaf.moveTo(6.0, 11.6);
    leaf.cubicTo(QPointF(0.2, 10.4), QPointF(-0.2, 1.0), QPointF(6.4, 0.4));
    leaf.cubicTo(QPointF(11.4, 0.0), QPointF(13.6, 3.8), QPointF(12.2, 6.4));
    leaf.cubicTo(QPointF(11.2, 4.8), QPointF(9.6, 4.8), QPointF(10.0, 7.2));
    leaf.cubicTo(QPointF(9.8, 9.8), QPointF(8.2, 11.4), QPointF(6.0, 11.6));
    fillEdged(p, leaf, kLeafGreen, kLeafEdge, 0.35);
    QPainterPath vein;
    vein.moveTo(6.0, 10.6);
    vein.cubicTo(QPointF(4.6, 7.4), QPointF(5.0, 3.6), QPointF(7.4, 1.8));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kLeafVein, lines.width(0.5, 0.4), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(vein);
}

// 10,000: an upright finger, bent over at the top, its tip hanging down.
void drawFinger(QPainter &p)
{
    QPainterPath finger;
    finger.moveTo(1.0, 33.6);
    finger.lineTo(1.3, 8.5);
    finger.cubicTo(QPointF(1.3, 1.6), QPointF(9.4, 0.6), QPointF(9.4, 7.2));
    finger.lineTo(9.2, 10.6);
    finger.cubicTo(QPointF(9.1, 12.2), QPointF(6.6, 12.2), QPointF(6.6, 10.4));
    finger.lineTo(6.7, 8.0);
    finger.cubicTo(QPointF(6.7, 6.2), QPointF(5.6, 6.0), QPointF(5.6, 8.6));
    finger.lineTo(5.9, 33.6);
    finger.closeSubpath();
    fillEdged(p, finger, kFingerBrown, kFingerEdge, 0.5);
    // The nail on the outside of the hanging tip, and creases at the joints.
    p.setPen(Qt::NoPen);
    p.setBrush(kNail);
    p.drawEllipse(QRectF(7.9, 6.6, 1.3, 3.6));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kFingerEdge, 0.45, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(1.6, 17.4, 4.0, 1.6), 200 * 16, 140 * 16);
    p.drawArc(QRectF(1.6, 24.4, 4.0, 1.6), 200 * 16, 140 * 16);
}

// 100,000: a tadpole lying flat, head to the left, its tail waving behind.
void drawTadpole(QPainter &p, const Lines &lines)
{
    QPainterPath body;
    body.addEllipse(QRectF(0.6, 2.2, 11.4, 8.6));
    QPainterPath tail;
    tail.moveTo(9.0, 3.6);
    tail.cubicTo(QPointF(14.0, 2.8), QPointF(16.0, 6.6), QPointF(23.6, 2.6));
    tail.cubicTo(QPointF(17.4, 8.6), QPointF(13.4, 9.6), QPointF(9.0, 9.4));
    tail.closeSubpath();
    fillEdged(p, body.united(tail), kTadpoleOlive, kTadpoleOlive.darker(160), 0.4);
    p.setPen(Qt::NoPen);
    p.setBrush(kNumeralsGround);
    const qreal eye = lines.width(1.1, 0.45);
    p.drawEllipse(QPointF(3.6, 5.4), eye, eye);
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(3.4, 5.5), 0.5, 0.5);
}

// The same tadpole rearing up: the head raised, the tail swinging down to
// the ground and out behind.
void drawRearingTadpole(QPainter &p, const Lines &lines)
{
    QPainterPath tail;
    tail.moveTo(4.8, 7.6);
    tail.cubicTo(QPointF(5.2, 11.6), QPointF(7.6, 13.2), QPointF(11.2, 12.6));
    tail.lineTo(11.6, 10.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kTadpoleOlive, lines.width(1.7, 1.1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tail);
    p.save();
    p.translate(4.2, 4.4);
    p.rotate(18);
    p.setPen(Qt::NoPen);
    p.setBrush(kTadpoleOlive);
    p.drawEllipse(QRectF(-3.1, -4.2, 6.2, 8.4));
    p.setBrush(kNumeralsGround);
    const qreal eye = lines.width(1.4, 0.9);
    p.drawEllipse(QRectF(-1.6, -2.6, eye, eye));
    p.restore();
}

// 1,000,000: a figure kneeling, sitting back on its heels, both arms raised
// high, facing left.
void drawFigure(QPainter &p, const Lines &lines)
{
    const qreal edge = 0.45;

    // Arms: out from the shoulders to the elbows, the forearms straight up.
    QPainterPath arms;
    arms.moveTo(11.0, 14.4);
    arms.lineTo(4.4, 13.6);
    arms.lineTo(3.8, 3.6);
    arms.moveTo(16.8, 14.4);
    arms.lineTo(23.4, 13.6);
    arms.lineTo(24.0, 3.6);
    QPainterPath hands;
    hands.addEllipse(QRectF(2.4, 0.6, 2.8, 3.8));
    hands.addEllipse(QRectF(22.6, 0.6, 2.8, 3.8));
    fillEdged(p, band(arms, lines.width(2.4, 1.1)).united(hands), kSkinOchre, kOutline, edge);

    // The lower legs along the ground, the heels up behind.
    QPainterPath shins;
    shins.moveTo(5.0, 36.0);
    shins.lineTo(19.6, 36.0);
    shins.lineTo(20.6, 33.4);
    fillEdged(p, band(shins, lines.width(2.6, 1.1)), kSkinOchre, kOutline, edge);

    // Torso.
    QPainterPath torso;
    torso.moveTo(10.2, 13.4);
    torso.lineTo(17.6, 13.4);
    torso.lineTo(16.4, 23.0);
    torso.lineTo(11.4, 23.0);
    torso.closeSubpath();
    fillEdged(p, torso, kSkinOchre, kOutline, edge);

    // White kilt over the seat and the thighs, out to the knees at the front.
    QPainterPath kilt;
    kilt.moveTo(11.2, 22.4);
    kilt.lineTo(16.6, 22.4);
    kilt.cubicTo(QPointF(19.6, 25.0), QPointF(20.4, 31.0), QPointF(18.6, 33.8));
    kilt.lineTo(6.2, 34.4);
    kilt.cubicTo(QPointF(3.8, 33.8), QPointF(3.8, 30.6), QPointF(6.4, 29.8));
    kilt.lineTo(11.0, 28.6);
    kilt.closeSubpath();
    fillEdged(p, kilt, kKiltWhite, kOutline, edge);

    // Red collar and belt.
    p.setPen(QPen(kBandRed, lines.width(1.4, 0.8), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(10.4, 14.3), QPointF(17.4, 14.3));
    p.drawLine(QPointF(11.2, 22.6), QPointF(16.6, 22.6));

    // Head: the face to the left, the blue wig down to the shoulders.
    QPainterPath head;
    head.addEllipse(QRectF(9.6, 5.2, 6.6, 7.0));
    head.moveTo(9.8, 8.4);
    head.lineTo(8.6, 9.4);
    head.lineTo(9.9, 9.9);
    fillEdged(p, head.simplified(), kSkinOchre, kOutline, edge);
    QPainterPath wig;
    wig.moveTo(11.0, 6.4);
    wig.cubicTo(QPointF(12.4, 4.0), QPointF(18.0, 4.2), QPointF(17.8, 8.4));
    wig.lineTo(17.6, 13.6);
    wig.lineTo(14.2, 13.6);
    wig.lineTo(14.0, 9.4);
    wig.cubicTo(QPointF(12.8, 8.8), QPointF(11.6, 7.8), QPointF(11.0, 6.4));
    fillEdged(p, wig, kWigBlue, kWigBlue.darker(170), edge);
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(10.9, 8.0), 0.45, 0.45);
}

} // namespace

QSizeF numeralSignSize(NumeralSign sign)
{
    switch (sign) {
    case NumeralSign::Stroke: return {4, 13};
    case NumeralSign::Arch: return {12, 13};
    case NumeralSign::Coil: return {15, 15};
    case NumeralSign::Lotus: return {13, 34};
    case NumeralSign::Finger: return {10, 34};
    case NumeralSign::Tadpole: return {24, 12};
    case NumeralSign::RearingTadpole: return {12, 14};
    case NumeralSign::Figure: return {28, 38};
    }
    return {};
}

QRectF fitNumeralSign(NumeralSign sign, const QRectF &room)
{
    const QSizeF own = numeralSignSize(sign);
    const QSizeF size = own * qMin(room.width() / own.width(), room.height() / own.height());
    return QRectF(QPointF(room.center().x() - size.width() / 2, room.bottom() - size.height()), size);
}

void drawNumeralSign(QPainter &p, NumeralSign sign, const QRectF &box)
{
    const QSizeF size = numeralSignSize(sign);
    const qreal sx = box.width() / size.width();
    const qreal sy = box.height() / size.height();
    const Lines lines(1 / qMin(sx, sy));
    p.save();
    p.translate(box.topLeft());
    p.scale(sx, sy);
    switch (sign) {
    case NumeralSign::Stroke: drawStroke(p); break;
    case NumeralSign::Arch: drawArch(p, lines); break;
    case NumeralSign::Coil: drawCoil(p, lines); break;
    case NumeralSign::Lotus: drawLotus(p, lines); break;
    case NumeralSign::Finger: drawFinger(p); break;
    case NumeralSign::Tadpole: drawTadpole(p, lines); break;
    case NumeralSign::RearingTadpole: drawRearingTadpole(p, lines); break;
    case NumeralSign::Figure: drawFigure(p, lines); break;
    }
    p.restore();
}

} // namespace tools
