#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The sign alphabet's rules: what one character of a name is, which
// characters have a sign, and the letter key that names a character's sign
// box.
namespace alphabet {

// The rules for one character are here in full: the check and the passes
// ask them for every character of a name.

// Lower-casing as the name check needs it: A to Z become a to z, every other
// character stays as it is, whatever the locale.
constexpr char32_t lowerCase(char32_t c)
{
    return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
}
QString lowerCase(const QString &text);

// The code of a character in code page 1252; a character that code page
// cannot hold gets 63, the code of "?".
constexpr int characterCode(char32_t c)
{
    // Code page 1252 agrees with Unicode below 128 and from 160 to 255.
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF) ? int(c) : '?';
}

// Code 32, or 97 to 122: the blank and the letters a to z.
constexpr bool isValidCode(int code)
{
    return (code <= 122 && code >= 97) || code == 32;
}

// Whether `c`, lower-cased, is a blank or a letter a to z.
constexpr bool isValidCharacter(char32_t c)
{
    return isValidCode(characterCode(lowerCase(c)));
}

// One character of a name is one Unicode code point: a pair of surrogates
// counts once, a lone surrogate and a combining mark each count on their own.
struct Character
{
    char32_t code;
    qsizetype units; // UTF-16 units it takes in the text, 1 or 2
};
// The character that starts at unit `at` (which must lie inside `text`).
inline Character characterAt(QStringView text, qsizetype at)
{
    const QChar c = text[at];
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[at + 1]), 2};
    return {c.unicode(), 1};
}
qsizetype characterCount(QStringView text);
// The units of the text's last character (0 for the empty text).
qsizetype lastCharacterUnits(QStringView text);

// The code of the text's first character (0 for the empty text).
inline int characterCode(const QString &text)
{
    return text.isEmpty() ? 0 : characterCode(characterAt(text, 0).code);
}

// The 27 letter keys, in the order the picture pass compares them.
const QStringList &letterKeys();

// The index in letterKeys() of `key`, or -1 when it names no sign box.
inline int keyIndex(const QString &key)
{
    // A letter's key is the letter itself; the blank's is "space".
    if (key.size() == 1 && key[0] >= QLatin1Char('a') && key[0] <= QLatin1Char('z'))
        return key[0].unicode() - u'a' + 1;
    return key == QLatin1String("space") ? 0 : -1;
}

} // namespace alphabet
