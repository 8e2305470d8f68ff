/*
 * Character rules in plain ASCII and code page terms, sharing no state but the key list, which is
 * built on first use and then handed out by reference.
 */
#include "transcriber/alphabet.h"

namespace alphabet {

QString lowerCase(const QString &text)
{
    QString lowered = text;
    for (QChar &c : lowered)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return lowered;
}

int characterCode(const QString &text)
{
    if (text.isEmpty())
        return 0;
    const char16_t c = text.front().unicode();
    // Code page 1252 agrees with Unicode below 128 and from 160 to 255.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    return '?';
}

bool isValidCode(int code)
{
    // Capitals fail: "A" is 65, so text has to pass lowerCase first to give 97.
    return (code <= 122 && code >= 97) || code == 32;
}

const QStringList &letterKeys()
{
    static const QStringList keys = [] {
        QStringList k{QStringLiteral("space")};
        for (char c = 'a'; c <= 'z'; ++c)
            k << QString(QChar(c));
        return k;
    }();
    return keys;
}

} // namespace alphabet
