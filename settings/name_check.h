#pragma once
// Which picture names can serve as words: no space, "-", digit or "_", at most 20
// characters (one tile each).

#include <QByteArray>
#include <QString>

namespace rules {

constexpr int MaxWordChars = 20;

// True for the bytes refused in a word.
bool isForbiddenNameChar(unsigned char byte);

// Number of characters of a UTF-8 word (a Polish letter counts once).
int wordCharCount(const QByteArray& word);

enum class NameProblem { None, ForbiddenChar, TooLong };
NameProblem checkWord(const QByteArray& word);

// The texts of the two stop messages, joined exactly as the parent sees them.
QString forbiddenCharMessage(const QString& word);
QString tooLongMessage(const QString& word, int count);

} // namespace rules
