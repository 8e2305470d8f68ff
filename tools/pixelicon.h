#pragma once

#include <QImage>
#include <QVector>

namespace tools {

// A small icon image set pixel by pixel from rows of letters, one letter a
// standard colour: K black, D dark grey, L light grey, W white, R red,
// M dark red, Y yellow, O olive, B blue; any other character is
// transparent. The image is square, as many pixels a side as there are
// rows.
QImage pixelIcon(const QVector<const char *> &rows);

} // namespace tools
