/*
 * Checks a picture's word byte by byte for refused characters, then by its length in characters,
 * and builds the Polish text for either refusal.
 */
#include "settings/name_check.h"

#include <QList>

namespace rules {

bool isForbiddenNameChar(unsigned char byte)
{
    // These are all ASCII, and UTF-8 builds its longer characters from bytes of 128 and up, so a
    // Polish letter never matches by accident.
    return byte == ' ' || byte == '-' || byte == '_' || (byte >= '0' && byte <= '9');
}

int wordCharCount(const QByteArray& word)
{
    // Counts code points, not bytes: "żółw" is 7 bytes but 4 characters.
    return static_cast<int>(QString::fromUtf8(word).toUcs4().size());
}

NameProblem checkWord(const QByteArray& word)
{
    for (const char c : word)
        if (isForbiddenNameChar(static_cast<unsigned char>(c)))
            return NameProblem::ForbiddenChar;
    // Exactly 20 passes, 21 does not; an empty word passes both checks.
    if (wordCharCount(word) > MaxWordChars)
        return NameProblem::TooLong;
    return NameProblem::None;
}

QString forbiddenCharMessage(const QString& word)
{
    return QStringLiteral("W katalogu z obrazkami znaleziono plik o niedozwolonej nazwie :") +
           QStringLiteral("\r\n\r\n") + word + QStringLiteral("\r\n\r\n") +
           QStringLiteral("Spacje, cyfry i kreski są niedozwolone. Popraw tę nazwę i spróbuj "
                          "jeszcze raz. Nastąpi zamknięcie programu.");
}

QString tooLongMessage(const QString& word, int count)
{
    return QStringLiteral("W katalogu z obrazkami znaleziono zbyt długie słowo (dozwolone jest "
                          "max. 20 znaków) :") +
           QStringLiteral("\r\n\r\n") + word + QStringLiteral("   - ") + QString::number(count) +
           QStringLiteral(" znaków!") + QStringLiteral("\r\n\r\n") +
           QStringLiteral("Popraw tę nazwę i spróbuj jeszcze raz. Nastąpi zamknięcie programu.");
}

} // namespace rules
