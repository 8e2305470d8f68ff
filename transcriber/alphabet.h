#pragma once

#include <QString>
#include <QStringList>

// The sign alphabet's rules: which characters have a sign, and the letter
// key that names a character's sign box.
namespace alphabet {

// Lower-casing as the name check needs it: A to Z become a to z, every other
// character stays as it is, whatever the locale.
QString lowerCase(const QString &text);

// The code of the text's first character in code page 1252 (0 for the empty
// text); a character that code page cannot hold gets 63, the code of "?".
int characterCode(const QString &text);

// Code 32, or 97 to 122: the blank and the letters a to z.
bool isValidCode(int code);

// The 27 letter keys, in the order the picture pass compares them.
const QStringList &letterKeys();

} // namespace alphabet
