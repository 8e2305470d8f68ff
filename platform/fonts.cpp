#include "platform/fonts.h"

#include <QFont>
#include <QStringList>

namespace platform {

void installFontSubstitutions()
{
    QFont::insertSubstitutions(
        QStringLiteral("Script"),
        {QStringLiteral("Z003"), QStringLiteral("TeX Gyre Chorus"), QStringLiteral("URW Chancery L")});
    // DejaVu Sans Condensed first: at 8.25 points its lines are 13 pixels
    // apart, as the Windows font's are, so a wrapped label keeps the rows
    // its layout was drawn for.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Nimbus Sans"),
                                QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

} // namespace platform
