/*
 * Works through whole names in UTF-16, leaning on the header's one-character rules, and holds the
 * key list.
 */
#include "transcriber/alphabet.h"

namespace alphabet {

QString lowerCase(const QString &text)
{
    QString lowered = text;
    // Going unit by unit is enough: surrogates fall outside A to Z, so pairs pass through
    // unchanged.
    for (QChar &c : lowered)
        c = QChar(char16_t(lowerCase(char32_t(c.unicode()))));
    return lowered;
}

qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
    // Steps of 1 or 2 units: "a" plus a surrogate pair moves 0, 1, 3 and counts 2.
    for (qsizetype at = 0; at < text.size(); at += characterAt(text, at).units)
        ++count;
    return count;
}

qsizetype lastCharacterUnits(QStringView text)
{
    const qsizetype n = text.size();
    if (n >= 2 && text[n - 1].isLowSurrogate() && text[n - 2].isHighSurrogate())
        return 2;
    return n > 0 ? 1 : 0;
}

// The order must match keyIndex(), which computes "space" as 0, "a" as 1 and "z" as 26; Form2
// indexes its sign boxes that way.
const QStringList &letterKeys()
{
    // Literals: a key list takes them without counting references.
    static const QStringList keys = {
        QStringLiteral("space"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
        QStringLiteral("e"),     QStringLiteral("f"), QStringLiteral("g"), QStringLiteral("h"), QStringLiteral("i"),
        QStringLiteral("j"),     QStringLiteral("k"), QStringLiteral("l"), QStringLiteral("m"), QStringLiteral("n"),
        QStringLiteral("o"),     QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("r"), QStringLiteral("s"),
        QStringLiteral("t"),     QStringLiteral("u"), QStringLiteral("v"), QStringLiteral("w"), QStringLiteral("x"),
        QStringLiteral("y"),     QStringLiteral("z"),
    };
    return keys;
}

} // namespace alphabet
