// The splash window's picture and the swordfish icon (the splash window's
// and the program file's).
//
// The splash picture, 386 x 157, by rows from the top: a black top border;
// a white band of four boxes, each with a bullet, a serif capital and an
// outline drawing of that letter's sign, facing left; the band's black
// bottom line; below it a gradient from light lavender to olive, one
// colour a row, carrying the short name in hollow script with a soft
// shadow, a dark purple rule and the maker's notice.

#include "tools/bitmapfile.h"
#include "tools/curves.h"
#include "tools/drawing.h"
#include "tools/pixelicon.h"
#include "tools/standardpalette.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QVector>

#include <cmath>
#include <initializer_list>

namespace tools {

namespace {

constexpr int kWidth = 386;
constexpr int kHeight = 157;

constexpr int kBandTop = 2;
constexpr int kBandBottom = 72;
constexpr int kBandLine = 73;
constexpr int kGradientTop = 74;
constexpr int kGradientBottom = 156;
constexpr int kRule = 142;

const QRgb kDarkPurple = qRgb(64, 0, 64);
const QColor kGradientFrom(191, 191, 252);
const QColor kGradientTo(128, 128, 0);

// The title's area and the notice's rows.
const QRect kTitleArea(QPoint(104, 76), QPoint(302, 141));
const QRect kNoticeArea(QPoint(6, 144), QPoint(kWidth - 1, 153));

const char kTitle[] = "Vardek Tra";
const char kNotice[] = "\xc2\xa9 Vardek Studio \xc2\xb7 contact: info@vardek.example.org";

QRgb gradientColour(int row)
{
    const double t = double(row - kGradientTop) / double(kGradientBottom - kGradientTop);
    auto mix = [t](int from, int to) { return int(std::lround(from + (to - from) * t)); };
    return qRgb(mix(kGradientFrom.red(), kGradientTo.red()), mix(kGradientFrom.green(), kGradientTo.green()),
                mix(kGradientFrom.blue(), kGradientTo.blue()));
}

// The four signs as outline drawings, each facing left, in a box of
// 60 x 60 with its foot on the box's bottom edge.

// A vulture standing: hooked beak and bald head at the upper left, the
// back falling to the tail at the lower right, two legs.
QPainterPath vulture()
{
    // clang-format off
    QPainterPath p = closedCurve({
        {1.5, 21}, {2, 15.5}, {5.5, 10.5}, {11, 7.5}, {15.5, 8.5}, {18, 12.5}, {19, 17},
        {25, 15.5}, {33, 17}, {42, 21.5}, {50, 28.5}, {56.5, 37}, {59.5, 44},
        {53.5, 42.5}, {45, 42}, {37, 44}, {28, 43}, {21, 37.5}, {17, 29.5},
        {14, 23}, {10, 19.5}, {6, 18.5}, {3.5, 19},
    });
    // clang-format on
    // The ruff at the foot of the neck.
    p.addPath(openCurve({{14.5, 21}, {17, 19.5}, {19.5, 18}}));
    // The wing's edge and its long flight feathers.
    p.addPath(openCurve({{19.5, 24}, {27, 23.5}, {37, 27.5}, {47, 34}, {55, 40.5}}));
    p.addPath(openCurve({{28, 32}, {37, 34}, {46, 38.5}}));
    // Legs and forward-pointing feet.
    p.addPath(openCurve({{27, 42.5}, {27, 50}, {27.5, 58.5}}));
    p.addPath(openCurve({{27.5, 58.5}, {23.5, 58.5}, {20, 59}}));
    p.addPath(openCurve({{38, 44}, {38.5, 51}, {39, 58.5}}));
    p.addPath(openCurve({{39, 58.5}, {35, 58.5}, {31.5, 59}}));
    // The eye.
    p.addEllipse(QPointF(10.5, 12), 1.0, 1.0);
    return p;
}

// A lower leg with its foot: the shin standing on the right from the knee
// down, the foot running to the toes at the left.
QPainterPath leg()
{
    // clang-format off
    QPainterPath p = closedCurve({
        {32.5, 4}, {37, 1}, {42, 3.5}, {42.5, 10}, {41, 20}, {40.5, 34}, {42, 44}, {45, 51},
        {44, 57.5}, {30, 58.5}, {14, 58.5}, {4, 58}, {1.5, 55}, {3.5, 51.5},
        {11, 50}, {21, 47.5}, {29, 42}, {31.5, 33}, {32, 20}, {31.5, 10},
    });
    // clang-format on
    // The ankle bone and the toes.
    p.addEllipse(QPointF(38.5, 46.5), 1.3, 1.3);
    p.addPath(openCurve({{4, 55}, {7, 55.5}, {9.5, 54.5}}));
    return p;
}

// A hand laid flat, palm down, fingers pointing left, the thumb raised at
// the top.
QPainterPath hand()
{
    // clang-format off
    QPainterPath p = closedCurve({
        {3, 45}, {4.5, 41.5}, {12, 40.5}, {24, 40}, {27, 37}, {21.5, 33}, {17, 30.5},
        {18.5, 28}, {25, 29.5}, {33, 33.5}, {39, 37.5}, {47, 38.5}, {57, 38.5},
        {58.5, 44}, {57.5, 49.5}, {47, 50}, {32, 50.5}, {16, 50}, {6, 49},
    });
    // clang-format on
    // The fingers lying together, and the wrist.
    p.addPath(openCurve({{4.5, 44.5}, {12, 44}, {20, 44.5}}));
    p.addPath(openCurve({{6, 47.5}, {11, 47.5}, {15, 48}}));
    p.addPath(openCurve({{54, 39}, {55, 44}, {54, 49.5}}));
    return p;
}

// A horned viper lying on the ground, the head with its two horns at the
// left, a hump in the body and the tail trailing off to the right.
QPainterPath viper()
{
    // clang-format off
    QPainterPath p = closedCurve({
        {1.5, 50}, {4, 44.5}, {9, 42.5}, {14, 42.5}, {19, 36}, {24, 27}, {30, 23.5},
        {36, 27}, {40, 36}, {45, 42}, {51, 43}, {56, 40}, {59.5, 34},
        {58.5, 40.5}, {54, 46.5}, {47, 50}, {40, 48.5}, {34, 41}, {30, 32},
        {26, 34}, {22, 42}, {17, 50}, {10, 53.5}, {4, 53.5},
    });
    // clang-format on
    // Horns.
    p.addPath(openCurve({{5.5, 44}, {5, 40.5}, {3.5, 37.5}}));
    p.addPath(openCurve({{9.5, 42.5}, {10, 39.5}, {9, 36.5}}));
    // Eye and mouth.
    p.addEllipse(QPointF(6.5, 47.5), 0.9, 0.9);
    p.addPath(openCurve({{1.5, 50}, {4.5, 50.5}, {7.5, 50}}));
    return p;
}

void drawBox(QPainter &p, int left, int right, QChar letter, const QPainterPath &sign)
{
    // Bullet and capital, low on the left.
    p.setPen(Qt::NoPen);
    p.setBrush(standard::Black);
    p.drawEllipse(QPointF(left + 6.5, 62.5), 2.4, 2.4);

    QFont font(QStringLiteral("Nimbus Roman"), 10, QFont::Bold);
    font.setPixelSize(21);
    font.setStyleHint(QFont::Serif);
    p.setFont(font);
    p.setPen(standard::Black);
    p.drawText(QPointF(left + 11, 69), QString(letter));

    // The sign to the right of the letter, its foot on the same line.
    const QFontMetricsF metrics(font);
    const qreal signLeft = left + 11 + metrics.horizontalAdvance(letter) + 3;
    const qreal room = right - 3 - signLeft;
    const qreal scale = qMin(room / 60.0, 1.05);
    p.save();
    p.translate(signLeft + (room - 60 * scale) / 2, 69.5 - 60 * scale);
    p.scale(scale, scale);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(standard::Black, 1.5 / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(sign);
    p.restore();
}

// A blur of `image`'s alpha over `radius` pixels, three box passes.
QImage softened(const QImage &image, int radius)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    const int w = out.width();
    const int h = out.height();
    QVector<int> alpha(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            alpha[y * w + x] = qAlpha(out.pixel(x, y));
    QVector<int> tmp(w * h);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                for (int d = -radius; d <= radius; ++d)
                    sum += alpha[y * w + qBound(0, x + d, w - 1)];
                tmp[y * w + x] = sum / (2 * radius + 1);
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                for (int d = -radius; d <= radius; ++d)
                    sum += tmp[qBound(0, y + d, h - 1) * w + x];
                alpha[y * w + x] = sum / (2 * radius + 1);
            }
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = out.pixel(x, y);
            out.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), alpha[y * w + x]));
        }
    return out;
}

// The short name in large thin looped script: the glyphs' outlines only,
// in light purple, so that the gradient shows through them, over a soft
// grey shadow.
void drawTitle(QImage &picture)
{
    QFont font(QStringLiteral("Z003"), 10);
    font.setPixelSize(100);
    font.setStyleHint(QFont::Cursive);
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, QString::fromLatin1(kTitle));

    // Fit the strokes to the area, leaving room for the shadow below and
    // to the right.
    const QRectF bounds = glyphs.boundingRect();
    const QRectF target(kTitleArea.left() + 1, kTitleArea.top() + 1, kTitleArea.width() - 6, kTitleArea.height() - 6);
    QTransform fit;
    fit.translate(target.left(), target.top());
    fit.scale(target.width() / bounds.width(), target.height() / bounds.height());
    fit.translate(-bounds.left(), -bounds.top());
    const QPainterPath outline = fit.map(glyphs);
    const QPen pen(QColor(226, 172, 250), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    QImage shadow(picture.size(), QImage::Format_ARGB32);
    shadow.fill(Qt::transparent);
    {
        QPainter s(&shadow);
        s.setRenderHint(QPainter::Antialiasing);
        s.translate(2, 2);
        s.setPen(QPen(QColor(70, 70, 70), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        s.drawPath(outline);
    }
    shadow = softened(shadow, 1);

    QPainter p(&picture);
    p.setClipRect(kTitleArea);
    p.setOpacity(0.75);
    p.drawImage(0, 0, shadow);
    p.setOpacity(1.0);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

void drawNotice(QImage &picture)
{
    QFont font(QStringLiteral("Nimbus Sans"), 10);
    font.setItalic(true);
    font.setPixelSize(10);
    font.setStyleHint(QFont::SansSerif);
    const QFontMetricsF metrics(font);
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setClipRect(kNoticeArea);
    p.setFont(font);
    p.setPen(QColor(kDarkPurple));
    // The capitals' tops on the area's first row.
    const qreal baseline = kNoticeArea.top() + metrics.capHeight() + 0.5;
    p.drawText(QPointF(kNoticeArea.left(), baseline), QString::fromUtf8(kNotice));
}

QImage splashPicture()
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(standard::Black);
    for (int y = kBandTop; y <= kBandBottom; ++y)
        for (int x = 2; x < kWidth - 2; ++x)
            picture.setPixel(x, y, standard::White.rgb());
    for (int y = kBandTop; y <= kBandBottom; ++y)
        for (int x : {94, 193, 293})
            picture.setPixel(x, y, standard::Black.rgb());
    for (int y = kGradientTop; y <= kGradientBottom; ++y) {
        const QRgb c = gradientColour(y);
        for (int x = 0; x < kWidth; ++x)
            picture.setPixel(x, y, c);
    }
    for (int x = 0; x < kWidth; ++x) {
        picture.setPixel(x, kBandLine, standard::Black.rgb());
        picture.setPixel(x, kRule, kDarkPurple);
    }

    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        struct Box
        {
            int left, right;
            QChar letter;
            QPainterPath sign;
        };
        const Box boxes[] = {
            {2, 93, QLatin1Char('A'), vulture()},
            {95, 192, QLatin1Char('B'), leg()},
            {194, 292, QLatin1Char('D'), hand()},
            {294, 383, QLatin1Char('F'), viper()},
        };
        for (const Box &b : boxes) {
            p.save();
            p.setClipRect(QRect(QPoint(b.left, kBandTop), QPoint(b.right, kBandBottom)));
            drawBox(p, b.left, b.right, b.letter, b.sign);
            p.restore();
        }
    }
    drawTitle(picture);
    drawNotice(picture);
    return picture;
}

// The swordfish, from the side, its bill pointing left: dark grey above,
// light grey below, a black outline and one red eye pixel, drawn pixel by
// pixel for each size.
QImage swordfish(int size)
{
    // The grids stand as the pixels do.
    // clang-format off
    const QVector<const char *> large = {
        "................................",
        "................................",
        "................................",
        "................................",
        "................................",
        "...............K................",
        "...............KK...............",
        "...............KDK..............",
        "...............KDDK.............",
        "...............KDDDK.........KK.",
        "...............KDDDDK.......KDK.",
        "..............KDDDDDK......KDDK.",
        "..............KDDDDDDK....KDDK..",
        ".............KDDDDDDDDKK..KDDK..",
        "...........KKDDDDDDDDDDDKKKDDK..",
        ".........KKDDDDDDDDDDDDDDDDDK...",
        ".......KKDDDDDDDDDDDDDDDDDDK....",
        "...KKKKDDDRDDDDDDDDDDDDDDDDK....",
        "KKKKKKKLLLLLLLLLLLLLLLLLLLLK....",
        ".......KKLLLLLLLLLLLLLLLLLLLK...",
        ".........KKLLLLLLLLLLLLLLLLLLK..",
        "...........KKLLKLLLLLLLKKKKLLK..",
        ".............KKLLKKKKKK...KLLK..",
        "...............KLLK........KLLK.",
        "................KLLK.......KLLK.",
        ".................KLK........KLK.",
        "..................KK.........KK.",
        "................................",
        "................................",
        "................................",
        "................................",
        "................................",
    };
    const QVector<const char *> small = {
        "................",
        "................",
        "................",
        "................",
        ".......K........",
        ".......KK....KK.",
        "......KDDK..KDK.",
        "....KKDDDDKKDK..",
        "KKKKDRDDDDDDDK..",
        "....KLLLLLLLLK..",
        ".....KKLLLLKLLK.",
        ".......KLKK.KLK.",
        "........K....KK.",
        "................",
        "................",
        "................",
    };
    // clang-format on
    return pixelIcon(size >= 32 ? large : small);
}

bool writeRaw(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

} // namespace

bool drawSplash(const QString &dir)
{
    const QImage large = swordfish(32);
    const QImage small = swordfish(16);
    // The icon file for the window, and the same two images raw for the
    // program file's resource script.
    return write24BitBmp(dir + QStringLiteral("/splash.bmp"), splashPicture())
        && write16ColourIcon(dir + QStringLiteral("/icons/swordfish.ico"), {large, small})
        && writeRaw(dir + QStringLiteral("/icons/swordfish-32.iconimage"), iconImageData(large))
        && writeRaw(dir + QStringLiteral("/icons/swordfish-16.iconimage"), iconImageData(small));
}

} // namespace tools
