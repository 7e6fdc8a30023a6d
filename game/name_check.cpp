#include "game/name_check.h"

#include <QList>

namespace rules {

bool isForbiddenNameChar(unsigned char byte)
{
    return byte == ' ' || byte == '-' || byte == '_' || (byte >= '0' && byte <= '9');
}

int wordCharCount(const QByteArray& word)
{
    return static_cast<int>(QString::fromUtf8(word).toUcs4().size());
}

bool isInvisibleChar(char32_t c)
{
    if (c == U' ')
        return false; // refused as a space already, and named as one
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString readableWord(const QString& word)
{
    QString out;
    for (const char32_t c : word.toUcs4()) {
        if (!isInvisibleChar(c)) {
            out += QString::fromUcs4(&c, 1);
            continue;
        }
        switch (c) {
        case U'\n':
        case U'\r':
        case 0x2028:
        case 0x2029:
        case 0x85:
            out += QStringLiteral("[nowy wiersz]");
            break;
        case U'\t':
            out += QStringLiteral("[tabulator]");
            break;
        case 0xA0:
        case 0x202F:
            out += QStringLiteral("[twarda spacja]");
            break;
        default:
            out += QStringLiteral("[znak niewidoczny]");
        }
    }
    return out;
}

NameProblem checkWord(const QByteArray& word)
{
    for (const char c : word)
        if (isForbiddenNameChar(static_cast<unsigned char>(c)))
            return NameProblem::ForbiddenChar;
    for (const char32_t c : QString::fromUtf8(word).toUcs4())
        if (isInvisibleChar(c))
            return NameProblem::ForbiddenChar;
    if (wordCharCount(word) > MaxWordChars)
        return NameProblem::TooLong;
    return NameProblem::None;
}

QString forbiddenCharMessage(const QString& word)
{
    return QStringLiteral("W katalogu z obrazkami znaleziono plik o niedozwolonej nazwie :")
        + QStringLiteral("\r\n\r\n") + word + QStringLiteral("\r\n\r\n")
        + QStringLiteral("Spacje, cyfry i kreski są niedozwolone. Popraw tę nazwę i spróbuj "
                         "jeszcze raz. Nastąpi zamknięcie programu.");
}

QString tooLongMessage(const QString& word, int count)
{
    return QStringLiteral("W katalogu z obrazkami znaleziono zbyt długie słowo (dozwolone jest "
                          "max. 20 znaków) :")
        + QStringLiteral("\r\n\r\n") + word + QStringLiteral("   - ") + QString::number(count)
        + QStringLiteral(" znaków!") + QStringLiteral("\r\n\r\n")
        + QStringLiteral("Popraw tę nazwę i spróbuj jeszcze raz. Nastąpi zamknięcie programu.");
}

QString notUtf8Message(const QString& shownName)
{
    return QStringLiteral("W katalogu z obrazkami znaleziono plik, którego nazwa nie jest "
                          "zapisana w UTF-8 :")
        + QStringLiteral("\r\n\r\n") + shownName + QStringLiteral("\r\n\r\n")
        + QStringLiteral("Gra nie umie odczytać liter tej nazwy (plik pochodzi zapewne ze "
                         "starszego komputera). Zmień nazwę tego pliku i spróbuj jeszcze raz. "
                         "Nastąpi zamknięcie programu.");
}

} // namespace rules
