/*
 * Clears a square image to transparent, then overwrites only the pixels whose letter names a
 * colour.
 */
#include "tools/pixelicon.h"

namespace tools {

QImage pixelIcon(const QVector<const char *> &rows)
{
    const int size = int(rows.size());
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        // A row shorter than the side stops at its terminator, leaving the rest transparent;
        // letters beyond the side are ignored.
        for (int x = 0; x < size && rows[y][x] != '\0'; ++x) {
            QRgb c;
            switch (rows[y][x]) {
            case 'K': c = qRgb(0, 0, 0); break;
            case 'D': c = qRgb(128, 128, 128); break;
            case 'L': c = qRgb(192, 192, 192); break;
            case 'W': c = qRgb(255, 255, 255); break;
            case 'R': c = qRgb(255, 0, 0); break;
            case 'M': c = qRgb(128, 0, 0); break;
            case 'Y': c = qRgb(255, 255, 0); break;
            case 'B': c = qRgb(0, 0, 255); break;
            // This continues the x loop, so setPixel never sees an unset c.
            default: continue;
            }
            image.setPixel(x, y, c);
        }
    }
    return image;
}

} // namespace tools
