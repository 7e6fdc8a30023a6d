/*
 * Turns a picture's file name into a word and cuts UTF-8 words into letters. splitLetters steps
 * through the bytes by utf8CharLength, and countLetters counts its pieces.
 */
#include "game/word_rules.h"

#include <QString>

namespace rules {

QByteArray wordOfFileName(const QByteArray& fileName)
{
    // Drops the last four bytes unchecked; a name of four bytes or fewer gives an empty word.
    const qsizetype keep = fileName.size() - 4;
    return keep > 0 ? fileName.left(keep) : QByteArray();
}

QByteArray composedWord(const QByteArray& word)
{
    // Without this, an "o" followed by a combining accent would split into two letters.
    return QString::fromUtf8(word).normalized(QString::NormalizationForm_C).toUtf8();
}

int utf8CharLength(const QByteArray& bytes, int pos)
{
    const auto at = [&](int i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(pos);
    int len = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        len = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        len = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        len = 4;
    // Cut-off or malformed sequences count as one byte, so a caller still advances and never reads
    // past the end.
    if (pos + len > bytes.size())
        return 1;
    for (int i = 1; i < len; ++i)
        if ((at(pos + i) & 0xC0) != 0x80)
            return 1;
    return len;
}

namespace {
bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
} // namespace

QList<QByteArray> splitLetters(const QByteArray& word)
{
    QList<QByteArray> letters;
    int pos = 0;
    const int size = static_cast<int>(word.size());
    while (pos < size) {
        // "o'k" gives "o" and "'k"; a sign at the very end stands alone.
        int len = utf8CharLength(word, pos);
        // A lone one-byte sign (apostrophe, dot) rides with the character after it.
        if (len == 1 && !isAsciiLetter(word[pos]) && pos + 1 < size)
            len += utf8CharLength(word, pos + 1);
        letters.append(word.mid(pos, len));
        pos += len;
    }
    return letters;
}

qint16 countLetters(const QByteArray& word)
{
    return static_cast<qint16>(splitLetters(word).size());
}

} // namespace rules
