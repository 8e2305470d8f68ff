#include "tools/drawing.h"

namespace tools {

bool drawMainWindow(const QString &)
{
    return false; // not drawn yet
}

} // namespace tools
