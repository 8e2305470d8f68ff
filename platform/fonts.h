#pragma once

namespace platform {

// The Windows fonts the windows ask for are not on Linux: "Script" falls
// back to a cursive family, "MS Sans Serif" to a sans serif. Call once at
// start, before any font is made.
void installFontSubstitutions();

} // namespace platform
