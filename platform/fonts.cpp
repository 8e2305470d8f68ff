#include "platform/fonts.h"

#include <QFont>
#include <QStringList>

namespace platform {

void installFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("Script"),
                               {QStringLiteral("Z003"), QStringLiteral("TeX Gyre Chorus"),
                                QStringLiteral("URW Chancery L")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Liberation Sans")});
}

} // namespace platform
