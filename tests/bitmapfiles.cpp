/*
 * Decodes bitmap and icon files from their raw bytes, without Qt's own image readers, so that
 * header fields and single pixels can be looked at. The readers take a whole file or image in
 * memory, check sizes before reading what depends on them, and report the first failure as a text
 * in the result's error field, with the fields read so far left in place. An icon file is read as
 * a directory whose images each go through the icon image reader. Pixels come out row by row from
 * the top, though the files store the bottom row first.
 */
#include "tests/bitmapfiles.h"

#include <QFile>
#include <QtEndian>

namespace bitmapfiles {

// The bytes need no alignment and the host's byte order does not matter, but the caller must have
// checked that they lie within the array.
quint16 u16(const QByteArray &d, qsizetype at)
{
    return qFromLittleEndian<quint16>(d.constData() + at);
}

quint32 u32(const QByteArray &d, qsizetype at)
{
    return qFromLittleEndian<quint32>(d.constData() + at);
}

qint32 s32(const QByteArray &d, qsizetype at)
{
    return qFromLittleEndian<qint32>(d.constData() + at);
}

QString assetPath(const QString &name)
{
    return QStringLiteral(SILD_SOURCE_DIR "/assets/") + name;
}

QByteArray assetBytes(const QString &name)
{
    // A file that cannot be opened gives an empty array, which the readers below turn into an
    // error.
    QFile f(assetPath(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

const QVector<QRgb> &standardPalette()
{
    static const QVector<QRgb> colours = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return colours;
}

QImage Bitmap::toImage() const
{
    // After an error the pixels may be absent or only partly filled, so a null image is returned.
    if (!error.isEmpty())
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, at(x, y));
    return image;
}

Bitmap readBitmap(const QByteArray &d)
{
    Bitmap b;
    // 54 bytes are the 14 of the file header and the 40 of the info header; the fixed offsets read
    // below all lie within them.
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') {
        b.error = QStringLiteral("no bitmap file header");
        return b;
    }
    b.fileSize = u32(d, 2);
    b.dataOffset = u32(d, 10);
    if (u32(d, 14) != 40) {
        b.error = QStringLiteral("not a BITMAPINFOHEADER");
        return b;
    }
    b.width = s32(d, 18);
    b.height = s32(d, 22);
    b.planes = u16(d, 26);
    b.bits = u16(d, 28);
    b.compression = u32(d, 30);
    b.coloursUsed = u32(d, 46);
    // A negative height would be top-down rows: not what we write.
    if (b.width <= 0 || b.height <= 0 || b.width > 1000 || b.height > 1000) {
        b.error = QStringLiteral("odd size");
        return b;
    }
    if (b.bits != 4 && b.bits != 24) {
        b.error = QStringLiteral("neither 4 nor 24 bits per pixel");
        return b;
    }
    // At 4 bits a count of 0 means the full 16 colours; at 24 bits it means no palette.
    const int entries = b.bits == 4 ? (b.coloursUsed ? int(b.coloursUsed) : 16) : int(b.coloursUsed);
    if (entries > 16 || 54 + 4 * entries > d.size()) {
        b.error = QStringLiteral("odd palette");
        return b;
    }
    for (int i = 0; i < entries; ++i) {
        const int at = 54 + 4 * i;
        // Palette entries are stored as blue, green, red and a spare byte.
        b.palette.append(qRgb(uchar(d[at + 2]), uchar(d[at + 1]), uchar(d[at])));
    }
    // Rows are padded to a multiple of 4 bytes: 10 pixels at 4 bits fill 5 bytes but take up 8.
    const int stride = ((b.width * b.bits + 31) / 32) * 4;
    // Worked out in 64 bits, so a huge offset in the file cannot wrap round and pass the check.
    if (qint64(b.dataOffset) + qint64(stride) * b.height > d.size()) {
        b.error = QStringLiteral("rows run past the end of the file");
        return b;
    }
    b.pixels.resize(b.width * b.height);
    for (int y = 0; y < b.height; ++y) {
        const char *row = d.constData() + b.dataOffset + (b.height - 1 - y) * stride; // bottom-up
        for (int x = 0; x < b.width; ++x) {
            QRgb c;
            if (b.bits == 4) {
                const uchar byte = uchar(row[x / 2]);
                // The left pixel of a pair is in the high half of the byte: 0x3A gives index 3,
                // then 10.
                const int index = x % 2 == 0 ? byte >> 4 : byte & 0x0f;
                // The palette may hold fewer than 16 colours, while a half byte can name any of
                // 16.
                if (index >= b.palette.size()) {
                    b.error = QStringLiteral("index past the palette");
                    return b;
                }
                c = b.palette[index];
            } else {
                c = qRgb(uchar(row[3 * x + 2]), uchar(row[3 * x + 1]), uchar(row[3 * x]));
            }
            b.pixels[y * b.width + x] = c;
        }
    }
    return b;
}

// An icon's image has no file header: it starts at the info header, followed by the palette, the
// colour rows and the 1-bit mask rows.
IconImage readIconImage(const QByteArray &d)
{
    IconImage image;
    if (d.size() < 40 || u32(d, 0) != 40) {
        image.error = QStringLiteral("not a BITMAPINFOHEADER");
        return image;
    }
    image.width = s32(d, 4);
    image.headerHeight = s32(d, 8);
    image.planes = u16(d, 12);
    image.bits = u16(d, 14);
    const quint32 compression = u32(d, 16);
    if (image.width <= 0 || image.headerHeight <= 0 || image.headerHeight % 2 != 0 || image.width > 256
        || image.headerHeight > 512) {
        image.error = QStringLiteral("odd size");
        return image;
    }
    // The header's height counts colour and mask rows together, so 64 stands for an image 32 high;
    // hence the check for an even number above.
    image.height = image.headerHeight / 2;
    if (compression != 0) {
        image.error = QStringLiteral("compressed");
        return image;
    }
    if (image.bits != 1 && image.bits != 4 && image.bits != 8) {
        image.error = QStringLiteral("not 1, 4 or 8 bits per pixel");
        return image;
    }
    // The palette holds a colour for every index; the header's count of
    // colours used is not read.
    const int entries = 1 << image.bits;
    const int colourStride = (image.width * image.bits + 31) / 32 * 4;
    const int maskStride = (image.width + 31) / 32 * 4;
    const qsizetype colourRows = 40 + 4 * entries;
    const qsizetype maskRows = colourRows + qsizetype(colourStride) * image.height;
    // At 32 by 32 and 4 bits, the colour rows start at 104, the mask rows at 616, and 744 bytes
    // are needed. Stored before the check, so the figure is there even when the image is too
    // short.
    image.bytesNeeded = maskRows + qsizetype(maskStride) * image.height;
    if (image.bytesNeeded > d.size()) {
        image.error = QStringLiteral("rows run past the end of the image");
        return image;
    }
    for (int c = 0; c < entries; ++c) {
        const qsizetype p = 40 + 4 * c;
        image.palette.append(qRgb(quint8(d[p + 2]), quint8(d[p + 1]), quint8(d[p])));
    }
    const int perByte = 8 / image.bits;
    for (int y = 0; y < image.height; ++y) {
        // Both lists grow from the top row down, which puts pixel (x, y) at y * width + x in each.
        const int row = image.height - 1 - y; // bottom-up
        for (int x = 0; x < image.width; ++x) {
            const quint8 colourByte = quint8(d[colourRows + row * colourStride + x / perByte]);
            // The leftmost pixel sits in the highest bits: at 4 bits the shifts are 4 and 0, at 1
            // bit they run from 7 down to 0.
            const int shift = 8 - image.bits * (x % perByte + 1);
            image.index.append((colourByte >> shift) & (entries - 1));
            const quint8 maskByte = quint8(d[maskRows + row * maskStride + x / 8]);
            image.masked.append(maskByte & (0x80 >> (x % 8)));
        }
    }
    return image;
}

IconFile readIconFile(const QByteArray &d)
{
    IconFile icon;
    if (d.size() < 6) {
        icon.error = QStringLiteral("no icon directory");
        return icon;
    }
    icon.reserved = u16(d, 0);
    icon.type = u16(d, 2);
    const int count = u16(d, 4);
    // The directory is 6 bytes and 16 more for each image, so two images need 38.
    if (6 + 16 * count > d.size()) {
        icon.error = QStringLiteral("the directory runs past the end of the file");
        return icon;
    }
    for (int i = 0; i < count; ++i) {
        const int at = 6 + 16 * i;
        IconEntry entry;
        // The directory's values are kept as stored and not compared with the image's own header;
        // a size byte of 0, the format's way to write 256, stays 0.
        entry.width = quint8(d[at]);
        entry.height = quint8(d[at + 1]);
        entry.colourCount = quint8(d[at + 2]);
        entry.reserved = quint8(d[at + 3]);
        entry.planes = u16(d, at + 4);
        entry.bitCount = u16(d, at + 6);
        entry.bytes = u32(d, at + 8);
        entry.offset = u32(d, at + 12);
        if (qint64(entry.offset) + qint64(entry.bytes) > d.size()) {
            icon.error = QStringLiteral("image %1 runs past the end of the file").arg(i);
            return icon;
        }
        entry.data = d.mid(entry.offset, entry.bytes);
        const IconImage image = readIconImage(entry.data);
        if (!image.error.isEmpty()) {
            icon.error = QStringLiteral("image %1: %2").arg(i).arg(image.error);
            return icon;
        }
        // Appended together, and only once the image has been read without error, so the same
        // index in both lists means the same image.
        icon.entries.append(entry);
        icon.images.append(image);
    }
    return icon;
}

} // namespace bitmapfiles
