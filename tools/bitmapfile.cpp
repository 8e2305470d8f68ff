/*
 * Writes images as uncompressed bitmap files of 4 or 24 bits per pixel and as icon files of
 * sixteen colours. The writers build the whole file in memory, headers first and pixel rows after,
 * and hand it to one function that writes it to disk. Numbers are stored little-endian; rows run
 * from the bottom up and are padded to four bytes. Icon images share the header, palette and 4-bit
 * row code with the bitmaps and add a one-bit mask.
 */
#include "tools/bitmapfile.h"
#include "tools/standardpalette.h"

#include <QFile>
#include <QtEndian>

namespace tools {

namespace {

void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// Rounds up to whole 32-bit units: 33 pixels of 4 bits are 132 bits, which take 5 units or 20
// bytes.
int rowBytes(int width, int bitsPerPixel)
{
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

void putInfoHeader(QByteArray &out, int width, int height, int bits, quint32 imageSize, quint32 colours)
{
    put32(out, 40);
    put32(out, quint32(width));
    put32(out, quint32(height));
    put16(out, 1);
    put16(out, quint16(bits));
    put32(out, 0); // BI_RGB: uncompressed
    put32(out, imageSize);
    put32(out, 3780); // 96 dots per inch, in dots per metre
    put32(out, 3780);
    put32(out, colours);
    put32(out, 0);
}

void putPalette(QByteArray &out, const QVector<QRgb> &palette)
{
    for (QRgb c : palette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
}

// Packs two pixels into a byte, the left one in the high half: indexes 3 and 10 give 0x3a. The
// even pixel sets the byte and the odd one is added to it, so x has to run upwards.
QByteArray nibbleRows(const QImage &indexed)
{
    const int stride = rowBytes(indexed.width(), 4);
    QByteArray rows;
    for (int y = indexed.height() - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < indexed.width(); ++x) {
            const int index = indexed.pixelIndex(x, y) & 0x0f;
            if (x % 2 == 0)
                row[x / 2] = char(index << 4);
            else
                row[x / 2] = char(row[x / 2] | index);
        }
        rows += row;
    }
    return rows;
}

QByteArray fileHeader(quint32 fileSize, quint32 dataOffset)
{
    QByteArray out;
    out.append("BM", 2);
    put32(out, fileSize);
    put32(out, 0);
    put32(out, dataOffset);
    return out;
}

// Replaces an existing file. A short write also returns false, and what was written by then stays
// on disk.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(data) == data.size();
}

} // namespace

bool write4BitBmp(const QString &path, const QImage &image)
{
    // The data offset below counts exactly sixteen palette entries, 14 + 40 + 64 = 118, so any
    // other table size would put it wrong.
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() != 16)
        return false;
    const QByteArray rows = nibbleRows(image);
    const quint32 offset = 14 + 40 + 16 * 4;
    QByteArray out = fileHeader(offset + quint32(rows.size()), offset);
    putInfoHeader(out, image.width(), image.height(), 4, quint32(rows.size()), 16);
    putPalette(out, image.colorTable());
    out += rows;
    return writeFile(path, out);
}

bool write24BitBmp(const QString &path, const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int stride = rowBytes(rgb.width(), 24);
    QByteArray rows;
    for (int y = rgb.height() - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            row[3 * x] = char(qBlue(line[x]));
            row[3 * x + 1] = char(qGreen(line[x]));
            row[3 * x + 2] = char(qRed(line[x]));
        }
        rows += row;
    }
    const quint32 offset = 14 + 40;
    QByteArray out = fileHeader(offset + quint32(rows.size()), offset);
    // No palette follows at 24 bits, hence 0 colours.
    putInfoHeader(out, rgb.width(), rgb.height(), 24, quint32(rows.size()), 0);
    out += rows;
    return writeFile(path, out);
}

int nearestStandardColour(QRgb rgb)
{
    const QVector<QRgb> palette = standardPalette16();
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(rgb) - qRed(palette[i]);
        const int dg = qGreen(rgb) - qGreen(palette[i]);
        const int db = qBlue(rgb) - qBlue(palette[i]);
        const int d = dr * dr + dg * dg + db * db;
        // On a tie the lower index wins. The largest distance is 3 * 255 * 255 = 195075, well
        // within an int.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

QByteArray iconImageData(const QImage &source)
{
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width();
    const int h = argb.height();
    QImage indexed(w, h, QImage::Format_Indexed8);
    indexed.setColorTable(standardPalette16());
    const int maskStride = rowBytes(w, 1);
    QByteArray mask;
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < w; ++x) {
            const QRgb c = argb.pixel(x, y);
            // A set bit marks a transparent pixel, with the leftmost pixel in the highest bit: x =
            // 10 sets 0x20 in byte 1.
            if (qAlpha(c) < 128)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        mask += row;
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb c = argb.pixel(x, y);
            // Uses the same limit of 128 as the mask, so both agree on which pixels are
            // transparent.
            indexed.setPixel(x, y, qAlpha(c) < 128 ? 0 : uint(nearestStandardColour(c)));
        }
    }
    const QByteArray colours = nibbleRows(indexed);
    QByteArray out;
    // The height is doubled because the mask rows follow the colour rows; the palette belongs to
    // the colour rows only.
    putInfoHeader(out, w, 2 * h, 4, quint32(colours.size() + mask.size()), 16);
    putPalette(out, standardPalette16());
    out += colours;
    out += mask;
    return out;
}

bool write16ColourIcon(const QString &path, const QList<QImage> &images)
{
    QByteArray out;
    put16(out, 0);
    put16(out, 1); // an icon, not a cursor
    put16(out, quint16(images.size()));
    QList<QByteArray> data;
    for (const QImage &image : images)
        data.append(iconImageData(image));
    // The first image starts after the 6-byte header and all 16-byte entries, at 38 for two
    // images. The images are built beforehand because each entry needs their sizes.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        // One byte each, so 256 is stored as 0, which the icon format reads as 256.
        out.append(char(images[i].width() & 0xff));
        out.append(char(images[i].height() & 0xff));
        out.append(char(16)); // colours
        out.append(char(0));
        put16(out, 1); // planes
        put16(out, 4); // bits per pixel
        put32(out, quint32(data[i].size()));
        put32(out, offset);
        offset += quint32(data[i].size());
    }
    for (const QByteArray &d : data)
        out += d;
    return writeFile(path, out);
}

} // namespace tools
