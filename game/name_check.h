#pragma once
// Which picture names can serve as words: no space, "-", digit or "_", nothing invisible
// (control and format characters, other spaces, line breaks), at most 20 characters (one
// tile each).

#include <QByteArray>
#include <QString>

namespace rules {

constexpr int MaxWordChars = 20;

// True for the bytes refused in a word.
bool isForbiddenNameChar(unsigned char byte);

// True for characters that would make a tile show nothing: control characters (a newline
// among them), format characters (zero-width space, soft hyphen, direction marks and
// overrides), and every space, line or paragraph separator.
bool isInvisibleChar(char32_t c);

// The word as a parent can read it in a message: each invisible character named in words
// in brackets ("[nowy wiersz]", "[twarda spacja]", "[znak niewidoczny]").
QString readableWord(const QString& word);

// Number of characters of a UTF-8 word (a Polish letter counts once).
int wordCharCount(const QByteArray& word);

enum class NameProblem { None, ForbiddenChar, TooLong };
NameProblem checkWord(const QByteArray& word);

// The texts of the two stop messages, joined exactly as the parent sees them.
QString forbiddenCharMessage(const QString& word);
QString tooLongMessage(const QString& word, int count);
// The stop message for a file name that is not written in UTF-8 (shown as well as it can be).
QString notUtf8Message(const QString& shownName);

} // namespace rules
