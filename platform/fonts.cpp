#include "platform/fonts.h"

#include <QFont>
#include <QStringList>

namespace platform {

void installFontSubstitutions()
{
    // TeX Gyre Chorus first: the same chancery design as Z003, but an
    // OpenType file, which loads in half the time of Z003's Type 1 one that
    // Qt picks.
    QFont::insertSubstitutions(
        QStringLiteral("Script"),
        {QStringLiteral("TeX Gyre Chorus"), QStringLiteral("Z003"), QStringLiteral("URW Chancery L")});
    // DejaVu Sans Condensed first: at 8.25 points its lines are 13 pixels
    // apart, as the Windows font's are, so a wrapped label keeps the rows
    // its layout was drawn for.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Nimbus Sans"),
                                QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

} // namespace platform
