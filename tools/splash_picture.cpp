#include "tools/drawing.h"

namespace tools {

bool drawSplash(const QString &)
{
    return false; // not drawn yet
}

} // namespace tools
