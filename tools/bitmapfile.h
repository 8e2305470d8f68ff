#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QVector>

namespace tools {

// Writers for the Windows picture formats the program carries. Qt's own
// writers cannot make 4-bit bitmaps or 16-colour icons with masks, so these
// write the headers, the palette and the bottom-up rows themselves.

// An uncompressed 4-bit bitmap. `image` is Format_Indexed8 with exactly 16
// entries in its colour table; every pixel's index is below 16.
bool write4BitBmp(const QString &path, const QImage &image);

// An uncompressed 24-bit bitmap of `image`'s colours (alpha is dropped).
bool write24BitBmp(const QString &path, const QImage &image);

// The index of the standard colour (tools/standardpalette.h) nearest to
// `rgb`.
int nearestStandardColour(QRgb rgb);

// A Windows icon with one 4-bit image for each of `images` (ARGB32), in the
// standard 16-colour palette; a pixel with alpha below 128 is transparent
// (mask bit set, colour black), every other pixel takes the nearest
// standard colour.
bool write16ColourIcon(const QString &path, const QList<QImage> &images);

// One icon image as it stands inside an icon file: the BITMAPINFOHEADER,
// the palette, the colour rows and the mask rows. Resource compilers take
// these as raw RT_ICON resources.
QByteArray iconImageData(const QImage &image);

} // namespace tools
