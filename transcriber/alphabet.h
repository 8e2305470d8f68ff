#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The sign alphabet's rules: what one character of a name is, which
// characters have a sign, and the letter key that names a character's sign
// box.
namespace alphabet {

// Lower-casing as the name check needs it: A to Z become a to z, every other
// character stays as it is, whatever the locale.
char32_t lowerCase(char32_t c);
QString lowerCase(const QString &text);

// The code of a character in code page 1252; a character that code page
// cannot hold gets 63, the code of "?". For a text, the code of its first
// character (0 for the empty text).
int characterCode(char32_t c);
int characterCode(const QString &text);

// Code 32, or 97 to 122: the blank and the letters a to z.
bool isValidCode(int code);

// Whether `c`, lower-cased, is a blank or a letter a to z.
bool isValidCharacter(char32_t c);

// One character of a name is one Unicode code point: a pair of surrogates
// counts once, a lone surrogate and a combining mark each count on their own.
struct Character
{
    char32_t code;
    qsizetype units; // UTF-16 units it takes in the text, 1 or 2
};
// The character that starts at unit `at` (which must lie inside `text`).
Character characterAt(QStringView text, qsizetype at);
qsizetype characterCount(QStringView text);
// The units of the text's last character (0 for the empty text).
qsizetype lastCharacterUnits(QStringView text);

// The 27 letter keys, in the order the picture pass compares them.
const QStringList &letterKeys();

// The index in letterKeys() of `key`, or -1 when it names no sign box.
int keyIndex(const QString &key);

} // namespace alphabet
