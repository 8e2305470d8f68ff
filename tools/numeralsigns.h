#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace tools {

// The numeral signs of the script, as the numerals chart, the side strip
// and the banner show them, and the light orange ground they stand on.

inline const QColor kNumeralsGround(252, 200, 131);

enum class NumeralSign {
    Stroke,         // 1: a short upright bar
    Arch,           // 10: an upside-down U
    Coil,           // 100: a spiral with a tail
    Lotus,          // 1,000: a leaf on a stalk rising from a base
    Finger,         // 10,000: an upright finger bent over at the top
    Tadpole,        // 100,000: a tadpole lying flat
    RearingTadpole, // the same tadpole rearing up
    Figure,         // 1,000,000: a kneeling figure with both arms raised
};

// The sign's own size in pixels, at scale 1.
QSizeF numeralSignSize(NumeralSign sign);

// The box of `sign` at an even scale, as large as fits in `room`, centred
// across it and standing on its bottom edge.
QRectF fitNumeralSign(NumeralSign sign, const QRectF &room);

// Draws `sign` scaled to fill `box`; lines and limbs keep at least about a
// pixel's width however small the box is.
void drawNumeralSign(QPainter &p, NumeralSign sign, const QRectF &box);

} // namespace tools
