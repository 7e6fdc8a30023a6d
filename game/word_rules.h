#pragma once
// The word of a picture is its file name less the extension, and a letter is what one
// tile carries. Words are UTF-8 bytes; these rules never look past the end of a word.

#include <QByteArray>
#include <QList>

namespace rules {

// The file name less its last four bytes (".jpg" in any case); empty for 4 bytes or fewer.
QByteArray wordOfFileName(const QByteArray& fileName);

// The word as the child sees it: composed (NFC), so a name written on a Mac (with separate
// accents) deals, shows and compares like one written here. Files are still found by
// their names as they are on disk.
QByteArray composedWord(const QByteArray& word);

// Splits a word into letters. A letter is one whole UTF-8 character; a one-byte character
// outside A..Z and a..z takes the next whole character with it (an apostrophe joins the
// letter after it), unless it ends the word, where it stands alone. Bytes that are not
// valid UTF-8 count as one-byte characters, so nothing is ever dropped.
QList<QByteArray> splitLetters(const QByteArray& word);

// The number of letters of a word, by the same rule as splitLetters.
qint16 countLetters(const QByteArray& word);

// Length of the UTF-8 character starting at `pos`: 1..4, or 1 for an invalid sequence.
int utf8CharLength(const QByteArray& bytes, int pos);

} // namespace rules
