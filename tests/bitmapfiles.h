#pragma once

// Readers for the committed picture files, straight from their bytes and
// never through Qt's image loading, so that a suite sees what the file
// itself holds: Windows bitmaps (uncompressed, 4 or 24 bits per pixel) and
// icon files (a directory of images, each its colours and its mask).

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QVector>

namespace bitmapfiles {

// Little-endian fields at byte `at`.
quint16 u16(const QByteArray &d, qsizetype at);
quint32 u32(const QByteArray &d, qsizetype at);
qint32 s32(const QByteArray &d, qsizetype at);

// A committed file below assets/ ("signs/a.bmp", "icons/swordfish.ico"),
// and its bytes, empty when it cannot be read.
QString assetPath(const QString &name);
QByteArray assetBytes(const QString &name);

// The 16 colours of the standard palette, in index order.
const QVector<QRgb> &standardPalette();

// A bitmap file as its headers, palette and rows give it.
struct Bitmap
{
    QString error; // empty when the file parsed
    quint32 fileSize = 0;
    quint32 dataOffset = 0;
    int width = 0;
    int height = 0;
    int planes = 0;
    int bits = 0;
    quint32 compression = 0;
    quint32 coloursUsed = 0;
    QVector<QRgb> palette;
    QVector<QRgb> pixels; // top row first

    QRgb at(int x, int y) const { return pixels[y * width + x]; }
    // The pixels as an RGB32 image; null when the file did not parse.
    QImage toImage() const;
};

// Reads a "BM" file with a Windows 3 header (BITMAPINFOHEADER), bottom-up
// rows of 4 or 24 bits per pixel. The compression is read, not applied.
Bitmap readBitmap(const QByteArray &d);

// One image of an icon: its header, palette, colour rows and mask rows.
struct IconImage
{
    QString error; // empty when the image parsed
    int width = 0;
    int height = 0;       // the picture's: half the header's height
    int headerHeight = 0; // colours and mask together
    int planes = 0;
    int bits = 0;
    QVector<QRgb> palette;
    QVector<int> index;        // colour index of each pixel, top row first
    QVector<bool> masked;      // the mask's bit: true where transparent
    qsizetype bytesNeeded = 0; // header, palette and rows together
};

// Reads an uncompressed image of 1, 4 or 8 bits per pixel (a palette of 2,
// 16 or 256 colours) with its 1-bit mask, as an icon file or an icon
// resource holds it.
IconImage readIconImage(const QByteArray &d);

// One entry of an icon file's directory.
struct IconEntry
{
    int width = 0;
    int height = 0;
    int colourCount = 0;
    int reserved = 0;
    int planes = 0;
    int bitCount = 0;
    quint32 bytes = 0;
    quint32 offset = 0;
    QByteArray data; // the image's bytes the entry points at
};

struct IconFile
{
    QString error; // empty when the directory and every image parsed
    int reserved = 0;
    int type = 0;
    QList<IconEntry> entries;
    QList<IconImage> images; // the image of each entry
};

IconFile readIconFile(const QByteArray &d);

} // namespace bitmapfiles
