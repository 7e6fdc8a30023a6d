/*
 * Judges a UTF-8 word and builds the texts that tell why a name was refused. The check reports
 * only the first problem it meets, with refused characters ahead of length. The message functions
 * take a word ready for display and look up each translation when called, so they use the language
 * then in force.
 */
#include "game/name_check.h"

#include <QCoreApplication>
#include <QList>

namespace rules {

namespace {
// The source comes in as a variable, so each caller marks its literal with QT_TRANSLATE_NOOP for
// the extraction tool, under this same context. With no translation the source text itself is
// returned.
QString text(const char* source)
{
    return QCoreApplication::translate("NameCheck", source);
}
} // namespace

// Testing single bytes works on UTF-8 because every byte of a multi-byte character is 0x80 or
// above: no part of "ł" can pass for a digit or a dash.
bool isForbiddenNameChar(unsigned char byte)
{
    return byte == ' ' || byte == '-' || byte == '_' || (byte >= '0' && byte <= '9');
}

// Counts code points, not bytes or UTF-16 units: "żółw" is 7 bytes but 4. A letter written with a
// separate combining accent counts as two.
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

// A plain space is kept, since isInvisibleChar() lets it through: "a b" stays as it is, while a
// tab between the letters gives "a[tabulator]b" with the Polish texts.
QString readableWord(const QString& word)
{
    QString out;
    for (const char32_t c : word.toUcs4()) {
        if (!isInvisibleChar(c)) {
            // Built from the whole code point, so a character beyond 16 bits becomes a proper
            // surrogate pair.
            out += QString::fromUcs4(&c, 1);
            continue;
        }
        switch (c) {
        case U'\n':
        case U'\r':
        case 0x2028:
        case 0x2029:
        case 0x85:
            out += text(QT_TRANSLATE_NOOP("NameCheck", "[nowy wiersz]"));
            break;
        case U'\t':
            out += text(QT_TRANSLATE_NOOP("NameCheck", "[tabulator]"));
            break;
        case 0xA0:
        case 0x202F:
            out += text(QT_TRANSLATE_NOOP("NameCheck", "[twarda spacja]"));
            break;
        default:
            out += text(QT_TRANSLATE_NOOP("NameCheck", "[znak niewidoczny]"));
        }
    }
    return out;
}

NameProblem checkWord(const QByteArray& word)
{
    for (const char c : word)
        if (isForbiddenNameChar(static_cast<unsigned char>(c)))
            return NameProblem::ForbiddenChar;
    // Invisible characters can take several bytes, so this pass needs the decoded word.
    for (const char32_t c : QString::fromUtf8(word).toUcs4())
        if (isInvisibleChar(c))
            return NameProblem::ForbiddenChar;
    // Exactly 20 characters pass and 21 do not. An empty word has no problem by these tests.
    if (wordCharCount(word) > MaxWordChars)
        return NameProblem::TooLong;
    return NameProblem::None;
}

QString forbiddenCharMessage(const QString& word)
{
    return text(QT_TRANSLATE_NOOP(
               "NameCheck", "W katalogu z obrazkami znaleziono plik o niedozwolonej nazwie :"))
        + QStringLiteral("\r\n\r\n") + word + QStringLiteral("\r\n\r\n")
        + text(QT_TRANSLATE_NOOP("NameCheck",
            "Spacje, cyfry i kreski są niedozwolone. Popraw tę nazwę i spróbuj jeszcze raz. "
            "Nastąpi zamknięcie programu."));
}

// The count is printed as given, not measured here. The limit of 20 is written into the sentence,
// so a change of MaxWordChars must also change this text and its translations.
QString tooLongMessage(const QString& word, int count)
{
    // One pass of arg(): a word holding "%2" stays as it is.
    return text(QT_TRANSLATE_NOOP("NameCheck",
               "W katalogu z obrazkami znaleziono zbyt długie słowo (dozwolone jest max. 20 "
               "znaków) :"))
        + QStringLiteral("\r\n\r\n")
        + text(QT_TRANSLATE_NOOP("NameCheck", "%1   - %2 znaków!"))
              .arg(word, QString::number(count))
        + QStringLiteral("\r\n\r\n")
        + text(QT_TRANSLATE_NOOP(
            "NameCheck", "Popraw tę nazwę i spróbuj jeszcze raz. Nastąpi zamknięcie programu."));
}

QString notUtf8Message(const QString& shownName)
{
    return text(QT_TRANSLATE_NOOP("NameCheck",
               "W katalogu z obrazkami znaleziono plik, którego nazwa nie jest zapisana w "
               "UTF-8 :"))
        + QStringLiteral("\r\n\r\n") + shownName + QStringLiteral("\r\n\r\n")
        + text(QT_TRANSLATE_NOOP("NameCheck",
            "Gra nie umie odczytać liter tej nazwy (plik pochodzi zapewne ze starszego "
            "komputera). Zmień nazwę tego pliku i spróbuj jeszcze raz. Nastąpi zamknięcie "
            "programu."));
}

} // namespace rules
