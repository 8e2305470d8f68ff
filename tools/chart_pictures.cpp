#include "tools/drawing.h"

namespace tools {

bool drawChart(const QString &)
{
    return false; // not drawn yet
}

} // namespace tools
