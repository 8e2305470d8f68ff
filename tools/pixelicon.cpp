#include "tools/pixelicon.h"

#include "tools/standardpalette.h"

namespace tools {

namespace {

struct Letter
{
    char letter;
    QColor colour;
};

// The colours an icon's rows may name, each by its letter.
constexpr Letter kLetters[] = {
    {'K', standard::Black},  {'D', standard::DarkGrey}, {'L', standard::LightGrey},
    {'W', standard::White},  {'R', standard::Red},      {'M', standard::DarkRed},
    {'Y', standard::Yellow}, {'O', standard::Olive},    {'B', standard::Blue},
};

} // namespace

QImage pixelIcon(const QVector<const char *> &rows)
{
    const int size = int(rows.size());
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size && rows[y][x] != '\0'; ++x) {
            for (const Letter &l : kLetters) {
                if (l.letter == rows[y][x]) {
                    image.setPixelColor(x, y, l.colour);
                    break;
                }
            }
        }
    }
    return image;
}

} // namespace tools
