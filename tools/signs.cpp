// The sign alphabet: one picture for each letter a to z and the blank
// picture. Every sign is drawn as a set of solid parts; each part gets a
// one-pixel dark outline where it meets the ground or a part drawn before
// it, and a light grey fill inside. Details (eyes, feathers, weave) go on
// top pixel by pixel. No anti-aliasing: every pixel is ground, outline or
// fill, so the pictures keep to a small palette of greys.

#include "tools/bitmapfile.h"
#include "tools/curves.h"
#include "tools/drawing.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <map>

namespace tools {

namespace {

constexpr int kHeight = 50;

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kInk = qRgb(0, 0, 0);
const QRgb kFill = qRgb(206, 203, 206);
const QRgb kShade = qRgb(173, 165, 181);
// The forearm of `e` is a true-colour picture in its own two colours.
const QRgb kArmInk = qRgb(0, 0, 64);
const QRgb kArmFill = qRgb(189, 181, 189);

// The order in which used colours take their places in a palette.
const QRgb kPaletteOrder[] = {kInk, kShade, kFill, kWhite};

QPainterPath ellipse(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.addEllipse(QRectF(x, y, w, h));
    return path;
}

QPainterPath rect(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.addRect(QRectF(x, y, w, h));
    return path;
}

struct Box
{
    int left, right, top, bottom;
};

// Each sign's picture width and the columns and rows its drawing covers.
struct SignSize
{
    char key;
    int width;
    Box box;
};

// The tables and the drawings' points stand as drawn.
// clang-format off
const SignSize kSizes[] = {
    {'a', 50, {2, 43, 2, 47}},   {'b', 50, {3, 29, 1, 46}},   {'c', 48, {2, 45, 17, 28}},
    {'d', 50, {3, 45, 19, 30}},  {'e', 50, {1, 48, 18, 33}},  {'f', 50, {1, 45, 16, 29}},
    {'g', 50, {11, 34, 14, 34}}, {'h', 50, {14, 39, 12, 32}}, {'i', 50, {19, 26, 3, 45}},
    {'j', 50, {4, 49, 2, 47}},   {'k', 48, {2, 46, 19, 30}},  {'l', 50, {4, 48, 12, 29}},
    {'m', 48, {1, 43, 1, 47}},   {'n', 50, {4, 45, 22, 27}},  {'o', 49, {6, 36, 1, 46}},
    {'p', 50, {16, 30, 16, 30}}, {'q', 50, {11, 31, 13, 32}}, {'r', 50, {9, 37, 19, 25}},
    {'s', 50, {2, 46, 21, 26}},  {'t', 50, {15, 35, 16, 27}}, {'u', 49, {6, 36, 1, 46}},
    {'v', 50, {1, 45, 16, 29}},  {'w', 49, {6, 36, 1, 46}},   {'x', 48, {2, 46, 15, 37}},
    {'y', 50, {14, 36, 3, 46}},  {'z', 50, {2, 46, 21, 26}},
};

const SignSize &sizeOf(char key)
{
    for (const SignSize &s : kSizes)
        if (s.key == key)
            return s;
    std::abort();
}

class Sign
{
public:
    // The sign of `key` in the table above; its parts are kept within its
    // box.
    explicit Sign(char key, QRgb ink = kInk, QRgb fill = kFill);

    // A solid part; parts with a higher number lie on top and are outlined
    // against the lower ones.
    void part(const QPainterPath &path, int id = 1) { paint(m_parts, path, QColor(0, 0, id)); }
    void cut(const QPainterPath &path) { paint(m_parts, path, QColor(0, 0, 0)); }
    void partFill(int id, QRgb colour) { m_partFill[id] = colour; }

    // Turns the parts into outline and fill; details come after this.
    void outline()
    {
        m_art = QImage(m_parts.size(), QImage::Format_RGB32);
        m_art.fill(kWhite);
        const int w = m_parts.width();
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < w; ++x) {
                const int id = partAt(x, y);
                if (id == 0)
                    continue;
                bool edge = false;
                const int dx[] = {1, -1, 0, 0};
                const int dy[] = {0, 0, 1, -1};
                for (int k = 0; k < 4; ++k) {
                    const int other = partAt(x + dx[k], y + dy[k]);
                    if (other == 0 || other < id)
                        edge = true;
                }
                const auto fill = m_partFill.find(id);
                m_art.setPixel(x, y, edge ? m_ink : (fill == m_partFill.end() ? m_fill : fill->second));
            }
        }
    }

    void plot(int x, int y, QRgb colour)
    {
        if (m_art.rect().contains(x, y))
            m_art.setPixel(x, y, colour);
    }
    QRgb pixel(int x, int y) const { return m_art.pixel(x, y); }

    // Shades a pixel of the fill; outline and ground stay as they are.
    void shade(int x, int y)
    {
        if (m_art.rect().contains(x, y) && m_art.pixel(x, y) == m_fill)
            m_art.setPixel(x, y, kShade);
    }

    // A detail that must change a pixel of the fill; false from ok() when
    // it does not.
    void mark(int x, int y, QRgb colour)
    {
        if (!m_art.rect().contains(x, y) || m_art.pixel(x, y) == kWhite || m_art.pixel(x, y) == m_ink
            || m_art.pixel(x, y) == colour)
            m_ok = false;
        plot(x, y, colour);
    }
    bool ok() const { return m_ok; }

    // A one-pixel line, both ends included.
    void line(int x0, int y0, int x1, int y1, QRgb colour = kInk)
    {
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            plot(x0, y0, colour);
            if (x0 == x1 && y0 == y1)
                break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }

    // Clears whatever details reach outside the box.
    void clipArt()
    {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < m_art.width(); ++x)
                if (!m_clip.contains(x, y))
                    m_art.setPixel(x, y, kWhite);
    }

    const QImage &art() const { return m_art; }

private:
    void paint(QImage &target, const QPainterPath &path, const QColor &colour)
    {
        QPainter p(&target);
        p.setRenderHint(QPainter::Antialiasing, false);
        if (!m_clip.isNull())
            p.setClipRect(m_clip);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(path);
    }

    int partAt(int x, int y) const
    {
        if (!m_parts.rect().contains(x, y))
            return 0;
        return qBlue(m_parts.pixel(x, y));
    }

    QImage m_parts;
    QImage m_art;
    QRect m_clip;
    bool m_ok = true;
    QRgb m_ink;
    QRgb m_fill;
    std::map<int, QRgb> m_partFill;
};

Sign::Sign(char key, QRgb ink, QRgb fill)
    : m_parts(sizeOf(key).width, kHeight, QImage::Format_RGB32), m_ink(ink), m_fill(fill)
{
    const Box &b = sizeOf(key).box;
    m_clip = QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom));
    m_parts.fill(0);
}

// --- The signs -------------------------------------------------------------

// A basket: a flat half bowl with a small loop handle at one end of its rim.
void drawBasket(Sign &s, int left, int right, int top, int bottom, bool handleLeft)
{
    const int height = bottom - top + 1;
    const qreal ring = 9;
    const qreal bowlLeft = handleLeft ? left + 5 : left;
    const qreal bowlRight = handleLeft ? right + 1 : right + 1 - 5;
    QPainterPath bowl = ellipse(bowlLeft, top - height, bowlRight - bowlLeft, 2 * height);
    bowl = bowl.intersected(rect(bowlLeft, top, bowlRight - bowlLeft, height));
    s.part(bowl, 1);
    const qreal ringX = handleLeft ? left : right + 1 - ring;
    s.part(ellipse(ringX, top + 1, ring, ring), 2);
    s.cut(ellipse(ringX + 3, top + 4, ring - 6, ring - 6));
    s.outline();
    // the rim and the weave
    const int rimLeft = int(bowlLeft) + (handleLeft ? 5 : 2);
    const int rimRight = int(bowlRight) - (handleLeft ? 3 : 6);
    s.line(rimLeft, top + 2, rimRight, top + 2);
    for (int x = rimLeft + 2; x < rimRight; x += 4)
        for (int y = top + 4; y < bottom - 1; y += 2)
            s.shade(x + (y / 2) % 2 * 2, y);
}

// The vulture standing on a short ground line, facing left.
Sign drawA()
{
    Sign s('a');
    // ground line, feet and legs
    s.part(rect(6, 45, 34, 3));
    s.part(rect(17, 33, 3, 11));
    s.part(rect(23, 33, 3, 11));
    s.part(rect(12, 43, 8, 2));
    s.part(rect(18, 43, 8, 2));
    // body and tail
    s.part(closedCurve({{9, 14}, {6, 20}, {7, 28}, {14, 34}, {26, 36}, {34, 37}}), 2);
    s.part(polygon({{28, 33}, {38, 36}, {44, 41}, {37, 41}, {27, 38}}), 2);
    // the neck with its ruff, the small bald head, the beak hooked down
    s.part(closedCurve({{9, 9}, {15, 8}, {19, 14}, {17, 19}, {9, 19}, {7, 14}}), 3);
    s.part(closedCurve({{7, 4.5}, {10, 2}, {15, 3}, {16, 7}, {13, 10}, {8, 10}}), 4);
    s.part(polygon({{8, 3.8}, {3.5, 4.5}, {2, 6.5}, {2, 9}, {3.5, 8.2}, {8, 8.5}}), 4);
    s.partFill(3, kShade);
    // the folded wing
    s.part(closedCurve({{15, 15}, {24, 15}, {33, 22}, {40, 31}, {44, 38.5}, {34, 35}, {22, 31}, {16, 25}}), 5);
    s.partFill(5, kShade);
    s.outline();
    s.plot(9, 5, kInk);
    s.line(21, 24, 33, 31);
    return s;
}

// The lower leg with its foot, the toes to the left.
Sign drawB()
{
    Sign s('b');
    s.part(closedCurve({{16, 0}, {28, 0}, {27, 12}, {26, 28}, {26, 35}, {29.5, 40}, {30, 47}, {10, 47},
                        {2, 47}, {3, 44}, {8, 42}, {16, 40}, {19, 35}, {18, 20}}));
    s.outline();
    s.line(4, 44, 6, 44); // the toenail
    return s;
}

// The basket, its handle on the left rim.
Sign drawC()
{
    Sign s('c');
    drawBasket(s, 2, 45, 17, 28, true);
    return s;
}

// The hand laid flat, fingers to the left, thumb on top.
Sign drawD()
{
    Sign s('d');
    // three fingers side by side running into the palm and the wrist
    QPainterPath fingers;
    fingers.addRoundedRect(QRectF(5, 23, 25, 3), 1.2, 1.2);
    fingers.addRoundedRect(QRectF(3, 25, 27, 3), 1.2, 1.2);
    fingers.addRoundedRect(QRectF(4.5, 28, 26, 3), 1.2, 1.2);
    fingers.setFillRule(Qt::WindingFill);
    s.part(fingers);
    s.part(polygon({{22, 23}, {34, 22}, {46, 22}, {46, 31}, {20, 31}}));
    // the thumb along the top, its tip lifted off the fingers
    s.part(polygon({{14, 19}, {30, 19}, {36, 20.5}, {41, 23.6}, {24, 23.6}, {21, 22}, {14, 22}, {12.4, 21},
                    {12.4, 20}}),
           2);
    s.outline();
    s.line(4, 25, 19, 25);
    s.line(5, 28, 19, 28);
    return s;
}

// The forearm, hand at the left with the thumb raised, the right end turned
// up into a narrow loop; drawn in its own blue outline and grey.
Sign drawE()
{
    Sign s('e', kArmInk, kArmFill);
    // the arm, slightly wider at the hand
    s.part(closedCurve({{1, 31}, {4, 28.5}, {14, 27.2}, {30, 27.5}, {44, 28}, {44, 34}, {28, 34}, {12, 34},
                        {2, 34}}));
    // the raised thumb
    s.part(closedCurve({{8, 29}, {7.8, 23}, {8.8, 20.2}, {10.8, 20.4}, {11.8, 23}, {12.4, 29}}), 2);
    // the right end turned up into a narrow loop
    s.part(closedCurve({{40, 34}, {41, 24}, {44.5, 18}, {49, 23}, {49, 34}}), 3);
    s.cut(ellipse(43.6, 22.5, 2.6, 9));
    s.outline();
    s.line(3, 31, 9, 31, kArmInk); // the fingers
    return s;
}

// The horned viper lying flat, head at the left (also the sign of `v`).
Sign drawF()
{
    Sign s('f');
    // the wedge of the head, the body and the tail turned up at the right
    s.part(closedCurve({{1, 27}, {3.5, 23.5}, {8, 21.4}, {12, 22}, {15, 24}, {19, 24.6}, {26, 23.6}, {33, 24.4},
                        {39, 23.8}, {42.5, 21.5}, {46, 17}, {45, 21.5}, {43, 26.5}, {40, 30}, {14, 30}, {5, 30},
                        {2, 29}}));
    s.outline();
    // two short horns over the eye, and the mouth
    s.line(6, 21, 5, 18);
    s.line(5, 18, 5, 17);
    s.line(9, 21, 10, 18);
    s.line(10, 17, 10, 16);
    s.plot(7, 24, kInk);
    s.line(2, 27, 6, 27);
    for (int x = 19; x < 40; x += 5) {
        s.shade(x, 26);
        s.shade(x - 1, 27);
        s.shade(x, 27);
        s.shade(x + 1, 27);
        s.shade(x, 28);
    }
    return s;
}

// The jar stand with the small triangle on it.
Sign drawG()
{
    Sign s('g');
    // the rim on top, the stand flaring down to its foot
    s.part(polygon({{15, 14}, {31, 14}, {31, 17}, {27.5, 18}, {35, 35}, {11, 35}, {18.5, 18}, {15, 17}}));
    s.outline();
    s.line(16, 16, 29, 16);
    // the small triangle drawn on it
    s.line(22, 22, 19, 30);
    s.line(23, 22, 26, 30);
    s.line(19, 30, 26, 30);
    return s;
}

// The ground plan: open along the left half of its lower edge, an inner
// wall rising from the middle of that edge.
Sign drawH()
{
    Sign s('h');
    s.part(rect(14, 12, 26, 21));
    s.cut(rect(18, 16, 18, 13));
    s.cut(rect(18, 29, 7, 4));
    s.part(rect(25, 20, 4, 13));
    s.outline();
    return s;
}

// A reed leaf on its stalk, `left` its first column.
void drawLeaf(Sign &s, qreal left, qreal top, qreal bottom, int id)
{
    s.part(rect(left + 2.5, bottom - 11, 3.2, 12), id + 1);

    s.part(closedCurve({{left + 6.5, top}, {left + 8, top + 6}, {left + 7.8, top + 20},
                        {left + 5.6, bottom - 9}, {left + 4, bottom - 7}, {left + 2.4, bottom - 9},
                        {left, top + 22}, {left + 1.5, top + 10}}),
           id + 1);
}

// The reed leaf upright on its stalk.
Sign drawI()
{
    Sign s('i');
    drawLeaf(s, 19, 3, 46, 1);
    s.outline();
    s.line(23, 8, 22, 30);
    return s;
}

// The cobra, head raised at the upper left, its body along to the right and
// down the right edge.
Sign drawJ()
{
    Sign s('j');
    // the body: along to the right, then down the right edge to the tail
    s.part(closedCurve({{9, 16}, {20, 17.2}, {36, 17.2}, {45, 18.5}, {49.5, 25}, {50, 38}, {48.5, 48},
                        {47, 48}, {45.6, 38}, {44.5, 27}, {40, 23.8}, {26, 23.8}, {12, 24.2}}));
    // the neck rising into the spread hood, the head on top facing left
    s.part(closedCurve({{7, 7}, {12, 6}, {15.5, 11}, {15, 18}, {12, 23}, {8, 22}, {4.5, 14}}));
    s.part(closedCurve({{3.5, 4.5}, {7, 2.2}, {12, 2.4}, {14, 5}, {11, 7.6}, {5, 7}}), 2);
    s.outline();
    s.plot(7, 4, kInk);
    s.line(4, 6, 7, 6);
    s.line(8, 10, 9, 21);
    for (int y = 10; y < 21; y += 2)
        for (int x = 6 + (y > 16); x <= 7 + (y > 14); ++x)
            s.shade(x, y);
    return s;
}

// The basket of `c` drawn anew, two rows lower and a column wider.
Sign drawK()
{
    Sign s('k');
    drawBasket(s, 2, 46, 19, 30, true);
    return s;
}

// The lion lying down, head at the left.
Sign drawL()
{
    Sign s('l');
    // the tuft of the tail
    s.part(ellipse(45.5, 12, 3.5, 4));
    // the body lying low, the front legs stretched out
    s.part(closedCurve({{14, 17}, {26, 16}, {38, 16.5}, {43, 20}, {44, 25}, {43, 30}, {30, 30}, {16, 30},
                        {12, 24}}),
           2);
    s.part(closedCurve({{4, 27}, {6, 26.2}, {18, 26.4}, {20, 30}, {5, 30}}), 3);
    s.part(closedCurve({{30, 22}, {38, 20.5}, {43, 24}, {43.5, 30}, {34, 30}, {29, 27.5}}), 3);
    // the mane, and the face in profile with its muzzle to the left
    s.part(closedCurve({{9, 14}, {13, 12}, {18, 13}, {21, 18}, {19.5, 24}, {13, 26}, {9, 24}}), 4);
    s.partFill(4, kShade);
    s.part(closedCurve({{4, 19.5}, {5, 16.5}, {9, 14.6}, {13, 15.5}, {14, 20}, {11, 24}, {6, 23}}), 5);
    s.outline();
    s.plot(8, 17, kInk);
    s.line(4, 21, 7, 21);
    s.line(43, 19, 45, 18);
    s.line(45, 18, 46, 16);
    return s;
}

// The owl on a short ground line, its face turned to the viewer.
Sign drawM()
{
    Sign s('m');
    s.part(rect(1, 45, 32, 3));
    s.part(rect(10, 37, 3, 8));
    s.part(rect(16, 37, 3, 8));
    s.part(closedCurve({{6, 16}, {20, 12}, {32, 22}, {40, 34}, {44, 42}, {32, 40}, {18, 40}, {6, 34}, {3, 24}}), 2);
    // the head with its ear tufts and the two round eyes turned to us
    s.part(closedCurve({{3, 8}, {6, 0.5}, {13, 3}, {20, 0.5}, {22, 8}, {20, 15}, {12, 17}, {5, 15}}), 3);
    s.partFill(3, kShade);
    s.part(ellipse(5, 5, 7, 7), 4);
    s.part(ellipse(13, 5, 7, 7), 4);
    s.part(closedCurve({{14, 20}, {22, 16.5}, {33, 24.5}, {40.5, 35}, {44, 42}, {30, 38}, {18, 32}}), 5);
    s.partFill(5, kShade);
    s.outline();
    s.plot(8, 8, kInk);
    s.plot(16, 8, kInk);
    s.line(12, 11, 12, 13);

    return s;
}

// The water ripple: a zigzag in outline only.
Sign drawN()
{
    Sign s('n');
    s.outline();
    for (int k = 0; k < 7; ++k) {
        const int x = 4 + 6 * k;
        s.line(x, 26, x + 3, 22);
        s.line(x + 3, 22, x + 6, 26);
        s.line(x, 27, x + 3, 23);
        s.line(x + 3, 23, x + 6, 27);
    }
    s.clipArt();
    return s;
}

// The quail chick of `o`, `u` and `w`; the first `marks` of its feather
// marks are drawn (the three pictures differ only in these).
Sign drawChick(char key, int marks)
{
    Sign s(key);
    s.part(rect(9, 44, 28, 3));
    s.part(rect(16, 36, 3, 8));
    s.part(rect(23, 36, 3, 8));
    s.part(closedCurve({{12, 12}, {24, 11}, {34, 20}, {37, 30}, {32, 37}, {20, 39}, {11, 34}, {9, 22}}), 2);
    s.part(closedCurve({{9, 6}, {12, 1}, {19, 1.5}, {22, 7}, {20, 13}, {12, 14}}), 3);
    s.part(polygon({{10, 4.8}, {5, 7}, {10, 9}}), 3);
    s.part(closedCurve({{17, 18}, {26, 16}, {33, 24}, {32, 32}, {24, 30}}), 4);
    s.partFill(4, kShade);
    s.outline();
    s.plot(13, 5, kInk);
    // feather lines on the wing and speckles on the breast, one pixel each
    struct Mark
    {
        int x, y;
        QRgb colour;
    };
    const Mark feathers[] = {
        {23, 21, kInk}, {24, 22, kInk}, {25, 23, kInk}, {26, 24, kInk}, {27, 25, kInk},
        {14, 23, kShade}, {15, 23, kShade}, {13, 28, kShade}, {14, 28, kShade}, {18, 32, kShade},
        {26, 20, kInk}, {27, 21, kInk}, {28, 22, kInk}, {29, 23, kInk}, {30, 24, kInk},
        {14, 33, kShade}, {15, 33, kShade}, {12, 25, kShade}, {13, 25, kShade}, {16, 27, kShade},
        {17, 27, kShade}, {20, 34, kShade}, {21, 34, kShade}, {25, 33, kShade}, {26, 33, kShade},
        {29, 32, kShade}, {30, 32, kShade}, {15, 30, kShade},
    };
    for (int i = 0; i < marks && i < int(std::size(feathers)); ++i)
        s.mark(feathers[i].x, feathers[i].y, feathers[i].colour);
    return s;
}

// The stool: a small square.
Sign drawP()
{
    Sign s('p');
    s.part(rect(16, 16, 15, 15));
    s.outline();
    return s;
}

// The hill slope, rising from its flat base to a rounded top at the right.
Sign drawQ()
{
    Sign s('q');
    s.part(closedCurve({{10.5, 33}, {14, 27}, {19, 19}, {25, 14.2}, {29.5, 12.8}, {32, 15}, {32, 33}, {20, 33}}));
    s.outline();
    const int sand[][2] = {{27, 17}, {29, 20}, {24, 21}, {27, 24}, {21, 26}, {29, 27}, {24, 28}, {17, 30}, {28, 31},
                           {21, 31}};
    for (const auto &d : sand)
        s.shade(d[0], d[1]);
    return s;
}

// The mouth: a flat lens.
Sign drawR()
{
    Sign s('r');
    s.part(closedCurve({{9, 22.5}, {16, 19.2}, {23, 19}, {30, 19.2}, {38, 22.5}, {30, 25.8}, {23, 25.9},
                        {16, 25.8}}));
    s.outline();
    s.line(14, 22, 32, 22);
    return s;
}

// The door bolt: a bar with a double knob in its middle (also `z`, but
// for one pixel).
Sign drawS()
{
    Sign s('s');
    s.part(rect(2, 22, 45, 4));
    s.part(rect(19, 21, 4, 6), 2);
    s.part(rect(25, 21, 4, 6), 2);
    s.outline();
    for (int x = 3; x < 46; ++x)
        s.shade(x, 24);

    return s;
}

// The loaf: a half disc on its flat side.
Sign drawT()
{
    Sign s('t');
    s.part(ellipse(15, 16, 21, 24).intersected(rect(15, 16, 21, 12)));
    s.outline();
    return s;
}

// A basket with its handle on the right rim, above a thin line with a
// small double knot.
Sign drawX()
{
    Sign s('x');
    drawBasket(s, 2, 46, 15, 26, false);
    // the thin line with its double knot
    s.line(2, 34, 46, 34);
    Sign knot('x');
    knot.part(ellipse(19, 31, 5, 7));
    knot.part(ellipse(24, 31, 5, 7), 2);
    knot.outline();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < knot.art().width(); ++x)
            if (knot.pixel(x, y) != kWhite)
                s.plot(x, y, knot.pixel(x, y));
    return s;
}

// Two reed leaves side by side.
Sign drawY()
{
    Sign s('y');
    drawLeaf(s, 14, 3, 47, 1);
    drawLeaf(s, 29, 3, 47, 3);
    s.outline();
    s.line(18, 8, 17, 30);
    s.line(33, 8, 32, 30);
    return s;
}

// clang-format on

// Copies `image` into 4 bits: the colours it uses take the first entries
// of its palette, in a fixed order, and every other entry is white.
bool toFourBits(const QImage &image, QImage *out)
{
    QVector<QRgb> used;
    for (QRgb c : kPaletteOrder)
        for (int y = 0; y < image.height() && !used.contains(c); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == c) {
                    used.append(c);
                    break;
                }
    QVector<QRgb> palette = used;
    while (palette.size() < 16)
        palette.append(kWhite);
    *out = QImage(image.size(), QImage::Format_Indexed8);
    out->setColorTable(palette);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int index = used.indexOf(image.pixel(x, y));
            if (index < 0)
                return false;
            out->setPixel(x, y, uint(index));
        }
    }
    return true;
}

int differentPixels(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

bool onlyColours(const QImage &image, std::initializer_list<QRgb> colours)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (std::find(colours.begin(), colours.end(), image.pixel(x, y)) == colours.end())
                return false;
    return true;
}

// Where each sign must lie; the drawing is checked against it.
bool coversBox(const QImage &image, const Box &box)
{
    int left = image.width(), right = -1, top = kHeight, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhite) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    const bool ok = left == box.left && right == box.right && top == box.top && bottom == box.bottom;
    if (!ok)
        QTextStream(stderr) << "  drawn within " << left << "-" << right << " x " << top << "-" << bottom << ", wanted "
                            << box.left << "-" << box.right << " x " << box.top << "-" << box.bottom << "\n";
    return ok;
}

} // namespace

bool drawSigns(const QString &dir)
{
    struct Entry
    {
        char key;
        Sign sign;
    };
    const Sign s = drawS();
    Sign z = s;
    z.plot(10, 24, kFill); // the one pixel by which the two bolts differ
    const Sign viper = drawF();
    const Entry entries[] = {
        {'a', drawA()},
        {'b', drawB()},
        {'c', drawC()},
        {'d', drawD()},
        {'e', drawE()},
        {'f', viper},
        {'g', drawG()},
        {'h', drawH()},
        {'i', drawI()},
        {'j', drawJ()},
        {'k', drawK()},
        {'l', drawL()},
        {'m', drawM()},
        {'n', drawN()},
        {'o', drawChick('o', 28)},
        {'p', drawP()},
        {'q', drawQ()},
        {'r', drawR()},
        {'s', s},
        {'t', drawT()},
        {'u', drawChick('u', 10)},
        {'v', viper},
        {'w', drawChick('w', 0)},
        {'x', drawX()},
        {'y', drawY()},
        {'z', z},
    };
    bool ok = true;
    const auto differ = [&](int a, int b, int wanted) {
        const int n = differentPixels(entries[a].sign.art(), entries[b].sign.art());
        if (n != wanted) {
            QTextStream(stderr) << "signs " << entries[a].key << " and " << entries[b].key << " differ in " << n
                                << " pixels, not " << wanted << "\n";
            ok = false;
        }
    };
    differ('o' - 'a', 'w' - 'a', 28);
    differ('u' - 'a', 'w' - 'a', 10);
    differ('o' - 'a', 'u' - 'a', 18);
    differ('s' - 'a', 'z' - 'a', 1);
    for (const Entry &e : entries) {
        const QString path = dir + QStringLiteral("/signs/") + QLatin1Char(e.key) + QStringLiteral(".bmp");
        if (!coversBox(e.sign.art(), sizeOf(e.key).box)) {
            QTextStream(stderr) << "sign " << e.key << " lies outside its box\n";
            ok = false;
        }
        if (!e.sign.ok()) {
            QTextStream(stderr) << "sign " << e.key << " has a detail off its fill\n";
            ok = false;
        }
        if (e.key == 'e') {
            if (!onlyColours(e.sign.art(), {kArmInk, kArmFill, kWhite})) {
                QTextStream(stderr) << "sign e has a colour of its own\n";
                ok = false;
            }
            ok = write24BitBmp(path, e.sign.art()) && ok;
            continue;
        }
        QImage indexed;
        if (!toFourBits(e.sign.art(), &indexed)) {
            QTextStream(stderr) << "sign " << e.key << " has a colour outside its palette\n";
            ok = false;
            continue;
        }
        ok = write4BitBmp(path, indexed) && ok;
    }

    QImage blank(50, kHeight, QImage::Format_Indexed8);
    blank.setColorTable(QVector<QRgb>(16, kWhite));
    blank.fill(0);
    ok = write4BitBmp(dir + QStringLiteral("/signs/space.bmp"), blank) && ok;
    return ok;
}

} // namespace tools
