#include "tools/drawing.h"

namespace tools {

bool drawSigns(const QString &)
{
    return false; // not drawn yet
}

} // namespace tools
