#pragma once
// Whether a word typed in the workshop may become a picture's name: the game's own name
// rules, plus what a file name cannot hold, plus "that word is already in the folder".

#include <QByteArray>
#include <QList>
#include <QString>

namespace workshop {

enum class WordVerdict {
    Acceptable,
    Empty,
    ForbiddenChar, // space, "-", "_" or a digit
    Invisible, // a character that shows nothing (no-break space, zero-width space…)
    TooLong, // more than 20 letters
    NotAFileName, // "/" or a leading dot (a hidden file the game would not list)
    Refused, // anything else the game's name check refuses
    Exists,
};

// The word as it would be saved: surrounding blanks dropped, composed (NFC).
QByteArray savedWord(const QString& typed);

// The key two words collide on: composed and case-folded, as the catalogue orders them.
QString wordKey(const QByteArray& word);

// `existingWords` are the folder's words as on disk; `ownWord` is the word being renamed,
// which may keep its own name in another case.
WordVerdict checkNewWord(
    const QString& typed, const QList<QByteArray>& existingWords, const QByteArray& ownWord = {});

// The reason shown beside the word field, in Polish.
QString verdictText(WordVerdict verdict, const QString& typed);

// True when the game's folder check lets a picture with this on-disk word through.
bool gameAcceptsWord(const QByteArray& word);

} // namespace workshop
