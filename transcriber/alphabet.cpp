#include "transcriber/alphabet.h"

namespace alphabet {

char32_t lowerCase(char32_t c)
{
    return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
}

QString lowerCase(const QString &text)
{
    QString lowered = text;
    for (QChar &c : lowered)
        c = QChar(char16_t(lowerCase(char32_t(c.unicode()))));
    return lowered;
}

int characterCode(char32_t c)
{
    // Code page 1252 agrees with Unicode below 128 and from 160 to 255.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    return '?';
}

int characterCode(const QString &text)
{
    return text.isEmpty() ? 0 : characterCode(characterAt(text, 0).code);
}

bool isValidCode(int code)
{
    return (code <= 122 && code >= 97) || code == 32;
}

bool isValidCharacter(char32_t c)
{
    return isValidCode(characterCode(lowerCase(c)));
}

Character characterAt(QStringView text, qsizetype at)
{
    const QChar c = text[at];
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[at + 1]), 2};
    return {c.unicode(), 1};
}

qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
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

const QStringList &letterKeys()
{
    // Literals: a key list takes them without counting references.
    static const QStringList keys = {
        QStringLiteral("space"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
        QStringLiteral("d"),     QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g"),
        QStringLiteral("h"),     QStringLiteral("i"), QStringLiteral("j"), QStringLiteral("k"),
        QStringLiteral("l"),     QStringLiteral("m"), QStringLiteral("n"), QStringLiteral("o"),
        QStringLiteral("p"),     QStringLiteral("q"), QStringLiteral("r"), QStringLiteral("s"),
        QStringLiteral("t"),     QStringLiteral("u"), QStringLiteral("v"), QStringLiteral("w"),
        QStringLiteral("x"),     QStringLiteral("y"), QStringLiteral("z"),
    };
    return keys;
}

int keyIndex(const QString &key)
{
    // A letter's key is the letter itself; the blank's is "space".
    if (key.size() == 1 && key[0] >= QLatin1Char('a') && key[0] <= QLatin1Char('z'))
        return key[0].unicode() - u'a' + 1;
    return key == QLatin1String("space") ? 0 : -1;
}

} // namespace alphabet
