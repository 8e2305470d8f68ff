// The numerals chart window's pictures: the chart of the script's numeral
// signs with their values, a grid of 5 × 6 cells on a light orange ground,
// and the icons of the chart window (a blowtorch) and of the About box (a
// speech bubble).

#include "tools/bitmapfile.h"
#include "tools/drawing.h"
#include "tools/numeralsigns.h"
#include "tools/pixelicon.h"
#include "tools/standardpalette.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QVector>
#include <QtMath>

namespace tools {

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 399;
// The signs and the photograph are painted this many times larger and then
// averaged down, so that their edges come out smooth.
constexpr int kFine = 4;

const QColor kLine(225, 123, 109);
const QColor kFigures(46, 30, 22);

// The salmon lines between the cells: where each starts and how thick it
// is, in chart pixels. None runs along the top, left or right edge; the
// last row line is the one along the bottom edge.
struct Span
{
    int start;
    int width;
};
const Span kColumnLines[] = {{59, 2}, {120, 1}, {180, 2}, {241, 1}};
const Span kRowLines[] = {{65, 1}, {131, 2}, {198, 1}, {264, 2}, {331, 1}, {397, 2}};
constexpr int kColumns = 5;
constexpr int kRows = 6;

QRect cellRect(int row, int column)
{
    const int left = column == 0 ? 0 : kColumnLines[column - 1].start + kColumnLines[column - 1].width;
    const int right = column == kColumns - 1 ? kWidth : kColumnLines[column].start;
    const int top = row == 0 ? 0 : kRowLines[row - 1].start + kRowLines[row - 1].width;
    const int bottom = kRowLines[row].start;
    return QRect(left, top, right - left, bottom - top);
}

// One value of the chart: its signs in rows from the top, each row's signs
// side by side, largest place first; and the value written under them.
struct Numeral
{
    QVector<QVector<NumeralSign>> rows;
    QString value;
    bool inWords = false; // small bold capitals instead of figures
    qreal scale = 1.0;
};

constexpr qreal kSignGap = 3.0; // between two signs of a row
constexpr qreal kRowGap = 2.0;  // between two rows
constexpr int kSignsTop = 3;    // the area the signs share in a cell
constexpr int kSignsHeight = 43;
constexpr int kValueBaseline = 60;

QSizeF rowSize(const QVector<NumeralSign> &row)
{
    QSizeF size(kSignGap * (row.size() - 1), 0);
    for (NumeralSign s : row) {
        size.rwidth() += numeralSignSize(s).width();
        size.rheight() = qMax(size.height(), numeralSignSize(s).height());
    }
    return size;
}

// The signs, centred in the upper part of the cell and shrunk evenly when
// they do not fit; rows stand on their bottom line, so that small signs
// line up with the foot of tall ones.
void drawNumeral(QPainter &p, const Numeral &numeral, const QRect &cell)
{
    QSizeF group(0, kRowGap * (numeral.rows.size() - 1));
    for (const auto &row : numeral.rows) {
        const QSizeF r = rowSize(row);
        group.rwidth() = qMax(group.width(), r.width());
        group.rheight() += r.height();
    }
    const QRectF area(cell.left() + 3, cell.top() + kSignsTop, cell.width() - 6, kSignsHeight);
    const qreal scale = qMin(numeral.scale, qMin(area.width() / group.width(), area.height() / group.height()));
    qreal top = area.center().y() - group.height() * scale / 2;
    for (const auto &row : numeral.rows) {
        const QSizeF r = rowSize(row) * scale;
        qreal left = area.center().x() - r.width() / 2;
        for (NumeralSign s : row) {
            const QSizeF size = numeralSignSize(s) * scale;
            drawNumeralSign(p, s, QRectF(QPointF(left, top + r.height() - size.height()), size));
            left += size.width() + kSignGap * scale;
        }
        top += r.height() + kRowGap * scale;
    }
}

QVector<Numeral> numerals()
{
    const NumeralSign S = NumeralSign::Stroke;
    const NumeralSign A = NumeralSign::Arch;
    const NumeralSign C = NumeralSign::Coil;
    const NumeralSign L = NumeralSign::Lotus;
    const NumeralSign F = NumeralSign::Finger;
    const NumeralSign T = NumeralSign::Tadpole;
    const NumeralSign K = NumeralSign::Figure;
    return {
        {{{S}}, QStringLiteral("1")},
        {{{S, S}}, QStringLiteral("2")},
        {{{S, S, S}}, QStringLiteral("3")},
        {{{S, S}, {S, S}}, QStringLiteral("4")},
        {{{S, S}, {S, S, S}}, QStringLiteral("5")},

        {{{S, S, S}, {S, S, S}}, QStringLiteral("6")},
        {{{S}, {S, S, S}, {S, S, S}}, QStringLiteral("7")},
        {{{S, S}, {S, S, S}, {S, S, S}}, QStringLiteral("8")},
        {{{S, S, S}, {S, S, S}, {S, S, S}}, QStringLiteral("9")},
        {{{A}}, QStringLiteral("10")},

        {{{A, A}}, QStringLiteral("20")},
        {{{A}, {A, A}}, QStringLiteral("30")},
        {{{A, A}, {A, A}}, QStringLiteral("40")},
        {{{A, A}, {A, A, A}}, QStringLiteral("50")},
        {{{A}, {A, A}, {A, A, A}}, QStringLiteral("60")},

        {{{C}}, QStringLiteral("100")},
        {{{C, C}}, QStringLiteral("200")},
        {{{L}}, QStringLiteral("1,000")},
        {{{L, L}}, QStringLiteral("2,000")},
        {{{F}}, QStringLiteral("10,000")},

        {{{F, F}}, QStringLiteral("20,000")},
        {{{T}}, QStringLiteral("100,000")},
        {{{T}, {T}}, QStringLiteral("200,000")},
        {{{K}}, QStringLiteral("MILLION"), true},
        {{{K, K}}, QStringLiteral("2MILION"), true, 0.72},

        {{{A, S}}, QStringLiteral("11")},
        {{{L, C, A, S}}, QStringLiteral("1,111")},
        {{{F, L, C, A}}, QStringLiteral("11,110")},
        {{{T}, {F, L}}, QStringLiteral("111,000")},
    };
}

// The last cell: a small colour photograph of a river, a wooded island in
// it, hills beyond, a stone building on the left bank and a white sail.
// Painted in the cell's own pixels.
void drawPhotograph(QPainter &p, const QSizeF &size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal horizon = h * 0.42;

    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(112, 160, 212));
    sky.setColorAt(1, QColor(206, 220, 228));
    p.fillRect(QRectF(0, 0, w, horizon + 1), sky);
    // A few soft clouds.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 240, 244, 150));
    p.drawEllipse(QRectF(w * 0.45, h * 0.06, w * 0.32, h * 0.06));
    p.drawEllipse(QRectF(w * 0.58, h * 0.09, w * 0.30, h * 0.05));
    p.drawEllipse(QRectF(w * 0.05, h * 0.13, w * 0.22, h * 0.04));

    // Far hills, bluish, and nearer ones, green.
    QPainterPath far;
    far.moveTo(0, horizon);
    far.cubicTo(QPointF(w * 0.15, h * 0.22), QPointF(w * 0.35, h * 0.20), QPointF(w * 0.5, h * 0.30));
    far.cubicTo(QPointF(w * 0.62, h * 0.36), QPointF(w * 0.76, h * 0.18), QPointF(w, h * 0.26));
    far.lineTo(w, horizon);
    far.closeSubpath();
    p.setBrush(QColor(120, 144, 150));
    p.drawPath(far);
    QPainterPath near;
    near.moveTo(w * 0.2, horizon);
    near.cubicTo(QPointF(w * 0.42, h * 0.30), QPointF(w * 0.6, h * 0.32), QPointF(w * 0.72, h * 0.36));
    near.cubicTo(QPointF(w * 0.84, h * 0.32), QPointF(w * 0.94, h * 0.33), QPointF(w, h * 0.35));
    near.lineTo(w, horizon + 1);
    near.closeSubpath();
    p.setBrush(QColor(78, 108, 70));
    p.drawPath(near);

    // The river, lighter towards the far bank.
    QLinearGradient water(0, horizon, 0, h);
    water.setColorAt(0, QColor(150, 176, 188));
    water.setColorAt(1, QColor(58, 92, 120));
    p.fillRect(QRectF(0, horizon, w, h - horizon), water);
    QRandomGenerator ripples(7);
    p.setPen(QPen(QColor(200, 216, 224, 120), 0.35));
    for (int i = 0; i < 36; ++i) {
        const qreal y = horizon + 2 + ripples.bounded(1.0) * (h - horizon - 2);
        const qreal x = ripples.bounded(1.0) * w;
        const qreal len = 2 + ripples.bounded(5.0) * (y - horizon) / (h - horizon);
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }

    // The left bank with the stone building: a block with a taller tower,
    // dark doorways and windows, and its shadow on the water.
    p.setPen(Qt::NoPen);
    QPainterPath bank;
    bank.moveTo(0, horizon - 1);
    bank.lineTo(w * 0.30, horizon + 1);
    bank.cubicTo(QPointF(w * 0.26, h * 0.55), QPointF(w * 0.18, h * 0.62), QPointF(0, h * 0.64));
    bank.closeSubpath();
    p.setBrush(QColor(120, 112, 72));
    p.drawPath(bank);
    p.setBrush(QColor(70, 82, 96, 150));
    p.drawRect(QRectF(0, h * 0.64, w * 0.24, h * 0.06));
    const QColor stone(186, 168, 136);
    const QColor stoneShade(140, 124, 98);
    p.setBrush(stone);
    p.drawRect(QRectF(0, h * 0.30, w * 0.22, h * 0.26));
    p.drawRect(QRectF(w * 0.03, h * 0.14, w * 0.10, h * 0.18));
    p.setBrush(stoneShade);
    p.drawRect(QRectF(w * 0.16, h * 0.30, w * 0.06, h * 0.26));
    p.drawRect(QRectF(w * 0.10, h * 0.14, w * 0.03, h * 0.18));
    p.setBrush(QColor(160, 140, 110));
    QPainterPath roof;
    roof.moveTo(w * 0.02, h * 0.145);
    roof.lineTo(w * 0.08, h * 0.09);
    roof.lineTo(w * 0.14, h * 0.145);
    roof.closeSubpath();
    p.drawPath(roof);
    p.setBrush(QColor(58, 48, 40));
    p.drawRect(QRectF(w * 0.06, h * 0.19, w * 0.03, h * 0.05));
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(w * (0.02 + 0.06 * i), h * 0.36, w * 0.025, h * 0.05));
    p.drawRect(QRectF(w * 0.08, h * 0.46, w * 0.05, h * 0.10));
    p.setPen(QPen(QColor(150, 132, 104), 0.3));
    for (int i = 1; i < 5; ++i)
        p.drawLine(QPointF(0, h * (0.30 + 0.052 * i)), QPointF(w * 0.16, h * (0.30 + 0.052 * i)));
    p.setPen(Qt::NoPen);

    // The wooded island in mid-stream, a sandy shore and its trees.
    p.setBrush(QColor(196, 178, 128));
    p.drawEllipse(QRectF(w * 0.40, h * 0.53, w * 0.50, h * 0.07));
    QRandomGenerator leaves(11);
    const QColor treeDark(30, 64, 28);
    const QColor treeLight(74, 116, 50);
    for (int i = 0; i < 26; ++i) {
        const qreal x = w * (0.43 + leaves.bounded(0.42));
        const qreal y = h * (0.40 + leaves.bounded(0.13));
        const qreal r = w * (0.035 + leaves.bounded(0.035));
        p.setBrush(i % 3 == 0 ? treeLight : treeDark);
        p.drawEllipse(QPointF(x, y), r, r * 0.9);
    }
    // A palm rising over the trees.
    p.setPen(QPen(QColor(60, 48, 30), 0.7));
    p.drawLine(QPointF(w * 0.70, h * 0.44), QPointF(w * 0.73, h * 0.30));
    p.setPen(QPen(treeDark, 0.9, Qt::SolidLine, Qt::RoundCap));
    const QPointF crown(w * 0.73, h * 0.30);
    for (qreal a : {-150.0, -115.0, -65.0, -30.0, 10.0, 170.0})
        p.drawLine(crown, crown + QPointF(3.4 * qCos(qDegreesToRadians(a)), -2.2 * qSin(qDegreesToRadians(a)) + 1.2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 50, 110));
    p.drawRect(QRectF(w * 0.42, h * 0.595, w * 0.46, h * 0.05));

    // The boat in front of the island: a dark hull under a tall white sail,
    // its reflection below.
    const qreal bx = w * 0.47;
    const qreal by = h * 0.80;
    p.setBrush(QColor(246, 246, 240));
    QPainterPath sail;
    sail.moveTo(bx + 0.5, by - 1.2);
    sail.lineTo(bx + 2.0, by - 14.0);
    sail.quadTo(QPointF(bx + 8.0, by - 7.0), QPointF(bx + 9.5, by - 1.4));
    sail.closeSubpath();
    p.drawPath(sail);
    p.setPen(QPen(QColor(52, 40, 30), 0.45));
    p.drawLine(QPointF(bx + 1.9, by - 14.4), QPointF(bx + 2.2, by - 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 40, 30));
    QPainterPath hull;
    hull.moveTo(bx - 2.0, by - 1.4);
    hull.lineTo(bx + 11.0, by - 1.4);
    hull.lineTo(bx + 9.0, by + 0.6);
    hull.lineTo(bx, by + 0.6);
    hull.closeSubpath();
    p.drawPath(hull);
    p.setBrush(QColor(220, 226, 228, 90));
    p.drawRect(QRectF(bx + 1.0, by + 1.2, 7.0, 5.0));
}

// Averages each kFine × kFine block of `fine` into one pixel.
QImage averagedDown(const QImage &fine)
{
    const QImage src = fine.convertToFormat(QImage::Format_RGB32);
    QImage out(src.width() / kFine, src.height() / kFine, QImage::Format_RGB32);
    const int n = kFine * kFine;
    for (int y = 0; y < out.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < kFine; ++dy) {
                const QRgb *in = reinterpret_cast<const QRgb *>(src.constScanLine(y * kFine + dy));
                for (int dx = 0; dx < kFine; ++dx) {
                    const QRgb c = in[x * kFine + dx];
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            }
            line[x] = qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n);
        }
    }
    return out;
}

// A little grain, as on a printed photograph.
void addGrain(QImage &image, const QRect &area)
{
    QRandomGenerator grain(3);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            const int d = int(grain.bounded(9)) - 4;
            image.setPixel(
                x, y, qRgb(qBound(0, qRed(c) + d, 255), qBound(0, qGreen(c) + d, 255), qBound(0, qBlue(c) + d, 255)));
        }
    }
}

void drawValue(QPainter &p, const Numeral &numeral, const QRect &cell)
{
    QFont font(QStringLiteral("C059"));
    font.setStyleHint(QFont::Serif);
    if (numeral.inWords) {
        font.setPixelSize(8);
        font.setWeight(QFont::Black);
    } else {
        font.setPixelSize(11);
        font.setWeight(QFont::Bold);
    }
    p.setFont(font);
    p.setPen(kFigures);
    const qreal width = QFontMetricsF(font).horizontalAdvance(numeral.value);
    p.drawText(QPointF(cell.left() + (cell.width() - width) / 2, cell.top() + kValueBaseline), numeral.value);
}

QImage numeralsChart()
{
    QImage fine(kWidth * kFine, kHeight * kFine, QImage::Format_RGB32);
    fine.fill(kNumeralsGround);
    const QVector<Numeral> values = numerals();
    const QRect photo = cellRect(kRows - 1, kColumns - 1);
    {
        QPainter p(&fine);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(kFine, kFine);
        for (int i = 0; i < values.size(); ++i)
            drawNumeral(p, values[i], cellRect(i / kColumns, i % kColumns));
        p.save();
        p.setClipRect(photo);
        p.translate(photo.topLeft());
        drawPhotograph(p, photo.size());
        p.restore();
    }

    QImage chart = averagedDown(fine);
    addGrain(chart, photo);
    QPainter p(&chart);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < values.size(); ++i)
        drawValue(p, values[i], cellRect(i / kColumns, i % kColumns));

    for (const Span &s : kColumnLines)
        p.fillRect(QRect(s.start, 0, s.width, kHeight), kLine);
    for (const Span &s : kRowLines)
        p.fillRect(QRect(0, s.start, kWidth, s.width), kLine);
    return chart;
}

QImage blankIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage smallBlowtorch()
{
    return pixelIcon({
        "................",
        "....KKKKKK......",
        "....KLLLLK......",
        "....KLKKLK...R..",
        "....KLKKDDK.RYR.",
        "....KLK.KDDRYWYR",
        "...KKDKK.KKRYYR.",
        "..KKKKKKK...RR..",
        ".KLWLLLDDK......",
        ".KLWLLLDDK......",
        ".KMMMMMMMK......",
        ".KLWLLLDDK......",
        ".KLWLLLDDK......",
        ".KLWLLLDDK......",
        ".KDLLLLDDK......",
        "..KKKKKKK.......",
    });
}

QImage smallSpeechBubble()
{
    return pixelIcon({
        "................",
        "...KKKKKKKK.....",
        ".KKWWWBBBWWKK...",
        "KWWWWBBWBBWWWK..",
        "KWWWWWWWBBWWWKD.",
        "KWWWWWWBBWWWWKD.",
        "KWWWWWBBWWWWWKD.",
        "KWWWWWBBWWWWWKD.",
        ".KWWWWWWWWWWKDD.",
        ".KWWWWBBWWWWKD..",
        "..KKWWWWWWKKDD..",
        "...KWKKKKKDDD...",
        "..KWKDDDDDD.....",
        ".KWKD...........",
        ".KKD............",
        "................",
    });
}

// A grey gas cylinder standing on the lower left, its burner tube rising
// from the valve and bending over to the right, a flame blowing from the
// nozzle: red outside, yellow inside.
QImage blowtorch()
{
    QImage image = blankIcon(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);

    // The cylinder with its rounded shoulder, lit from the left.
    p.setBrush(standard::Black);
    p.drawRoundedRect(QRectF(3, 13, 14, 18), 3, 3);
    p.setBrush(standard::DarkGrey);
    p.drawRoundedRect(QRectF(4, 14, 12, 16), 2, 2);
    p.setBrush(standard::LightGrey);
    p.drawRect(QRectF(5, 15, 8, 14));
    p.setBrush(standard::White);
    p.drawRect(QRectF(6, 16, 2, 12));
    // A band round the cylinder.
    p.setBrush(standard::DarkRed);
    p.drawRect(QRectF(4, 20, 12, 3));

    // The valve on top and its knob.
    p.setBrush(standard::Black);
    p.drawRect(QRectF(8, 9, 5, 5));
    p.setBrush(standard::DarkGrey);
    p.drawRect(QRectF(9, 10, 3, 3));
    p.setBrush(standard::Black);
    p.drawRect(QRectF(3, 10, 5, 3));
    p.setBrush(standard::Red);
    p.drawRect(QRectF(4, 11, 3, 1));

    // The tube: up from the valve, then bent over to the right and a
    // little down to the nozzle.
    p.setBrush(standard::Black);
    p.drawRect(QRectF(9, 4, 3, 6));
    p.drawRect(QRectF(9, 3, 10, 3));
    p.drawRect(QRectF(17, 3, 3, 5));
    p.setBrush(standard::LightGrey);
    p.drawRect(QRectF(10, 5, 1, 5));
    p.drawRect(QRectF(10, 4, 8, 1));
    p.drawRect(QRectF(18, 4, 1, 3));
    // The nozzle.
    p.setBrush(standard::Black);
    p.drawRect(QRectF(16, 7, 5, 4));
    p.setBrush(standard::DarkGrey);
    p.drawRect(QRectF(17, 8, 3, 2));

    // The flame blowing from the nozzle: red outside, yellow inside, white
    // where it leaves the nozzle.
    QPainterPath outer;
    outer.moveTo(20.5, 7.2);
    outer.cubicTo(QPointF(23.5, 4.8), QPointF(27, 5.6), QPointF(31.8, 9.5));
    outer.cubicTo(QPointF(27, 13.4), QPointF(23.5, 14.2), QPointF(20.5, 11.2));
    outer.closeSubpath();
    p.setBrush(standard::Red);
    p.drawPath(outer);
    QPainterPath inner;
    inner.moveTo(20.5, 8.2);
    inner.cubicTo(QPointF(23, 6.8), QPointF(25.5, 7.4), QPointF(28.4, 9.5));
    inner.cubicTo(QPointF(25.5, 11.6), QPointF(23, 12.2), QPointF(20.5, 10.4));
    inner.closeSubpath();
    p.setBrush(standard::Yellow);
    p.drawPath(inner);
    p.setBrush(standard::White);
    p.drawRect(QRectF(21, 8.5, 3, 2));
    return image;
}

// A white speech bubble with its tail at the lower left, a grey shadow
// behind it and a blue question mark in it.
QImage speechBubble()
{
    QImage image = blankIcon(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);

    QPainterPath bubble;
    bubble.addEllipse(QRectF(1, 1, 27, 21));
    QPainterPath tail;
    tail.moveTo(6, 16);
    tail.lineTo(3, 29);
    tail.lineTo(14, 20);
    tail.closeSubpath();
    bubble = bubble.united(tail).simplified();

    p.setPen(Qt::NoPen);
    p.setBrush(standard::DarkGrey);
    p.drawPath(bubble.translated(3, 2.5));
    p.setPen(QPen(standard::Black, 1));
    p.setBrush(standard::White);
    p.drawPath(bubble);

    // The question mark: a hook, a short stem and a dot.
    p.setPen(Qt::NoPen);
    p.setBrush(standard::Blue);
    QPainterPath hook;
    hook.moveTo(10, 8.5);
    hook.cubicTo(QPointF(10, 3.5), QPointF(19.5, 3.5), QPointF(19.5, 8));
    hook.cubicTo(QPointF(19.5, 11), QPointF(16, 11), QPointF(16, 14.5));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(standard::Blue, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(standard::Blue);
    p.drawRect(QRectF(13.5, 16, 3, 3));
    return image;
}

} // namespace

bool drawChart(const QString &dir)
{
    const bool chart = write24BitBmp(dir + QStringLiteral("/numerals.bmp"), numeralsChart());
    const bool torch = write16ColourIcon(dir + QStringLiteral("/icons/blowtorch.ico"), {blowtorch(), smallBlowtorch()});
    const bool bubble =
        write16ColourIcon(dir + QStringLiteral("/icons/speech-bubble.ico"), {speechBubble(), smallSpeechBubble()});
    return chart && torch && bubble;
}

} // namespace tools
