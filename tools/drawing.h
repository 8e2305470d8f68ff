#pragma once

#include <QString>

namespace tools {

// Each group draws its pictures into the assets folder `dir`; false when a
// file could not be written.
bool drawSigns(const QString &dir);      // signs/a.bmp … z.bmp, signs/space.bmp
bool drawMainWindow(const QString &dir); // side-strip.bmp, banner.bmp, icons/firecracker.ico
bool drawSplash(const QString &dir);     // splash.bmp, icons/swordfish.ico
bool drawChart(const QString &dir);      // numerals.bmp, icons/blowtorch.ico, icons/speech-bubble.ico

} // namespace tools
