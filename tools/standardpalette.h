#pragma once

#include <QColor>
#include <QVector>

namespace tools {

// The 16 colours of the standard Windows palette, by name. The icons and
// the 4-bit pictures are drawn in these.
namespace standard {
constexpr QColor Black(0, 0, 0);
constexpr QColor DarkRed(128, 0, 0);
constexpr QColor DarkGreen(0, 128, 0);
constexpr QColor Olive(128, 128, 0);
constexpr QColor DarkBlue(0, 0, 128);
constexpr QColor Purple(128, 0, 128);
constexpr QColor Teal(0, 128, 128);
constexpr QColor LightGrey(192, 192, 192);
constexpr QColor DarkGrey(128, 128, 128);
constexpr QColor Red(255, 0, 0);
constexpr QColor Green(0, 255, 0);
constexpr QColor Yellow(255, 255, 0);
constexpr QColor Blue(0, 0, 255);
constexpr QColor Magenta(255, 0, 255);
constexpr QColor Cyan(0, 255, 255);
constexpr QColor White(255, 255, 255);
} // namespace standard

// The same colours in their index order, as a 16-colour file lists them.
inline QVector<QRgb> standardPalette16()
{
    using namespace standard;
    return {
        Black.rgb(), DarkRed.rgb(),   DarkGreen.rgb(), Olive.rgb(), DarkBlue.rgb(), Purple.rgb(),
        Teal.rgb(),  LightGrey.rgb(), DarkGrey.rgb(),  Red.rgb(),   Green.rgb(),    Yellow.rgb(),
        Blue.rgb(),  Magenta.rgb(),   Cyan.rgb(),      White.rgb(),
    };
}

} // namespace tools
