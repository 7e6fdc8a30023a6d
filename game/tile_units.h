#pragma once
// What one tile carries when a parent asks for more than single letters: the word in the
// chosen letter case, split into letters, digraphs or syllables. Words are UTF-8 bytes in
// composed form; the units of a word always join back into the word.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace rules {

enum class LetterCase { AsWritten, Small, Capitals };
enum class TileUnits { Letters, Digraphs, Syllables };

// The word in the chosen case, mapped by Polish rules ("ż" <-> "Ż").
QByteArray inCase(const QByteArray& word, LetterCase letterCase);
// Polish lower case: the key of the exceptions and of the letter recordings.
QByteArray lowerCase(const QByteArray& word);
// Polish capitals.
QByteArray upperCase(const QByteArray& word);

// Words a parent split by hand, one a line with the splits marked by "|" ("od|zież").
// Key: the lower-case composed word; value: the number of letters of each part.
using SplitExceptions = QHash<QByteArray, QList<int>>;
// A line that is not letters and marks (a comment, a blank, a stray sign, a lone part,
// an empty part, bytes that are not UTF-8) is left out without a word.
SplitExceptions parseSplitExceptions(const QByteArray& text);

// Where the hyphenation patterns may break a lower-case word: the numbers of letters
// before each break, ascending (a break after the 2nd letter is 2).
using Hyphenate = std::function<QList<int>(const QByteArray& lowerWord)>;

// The seven Polish digraphs on one tile each ("szafa" -> sz a f a); a pair split by an
// exception stays two tiles.
QList<QByteArray> splitDigraphs(const QByteArray& word, const SplitExceptions& exceptions);

// Syllables: the exception's parts when the word has one, else the pattern's breaks, where
// a part without a vowel joins its neighbour (the patterns break "mar-z-nąć"). A word that
// stays in one piece is dealt letter by letter.
QList<QByteArray> splitSyllables(
    const QByteArray& word, const SplitExceptions& exceptions, const Hyphenate& hyphenate);

QList<QByteArray> splitUnits(const QByteArray& word, TileUnits units,
    const SplitExceptions& exceptions, const Hyphenate& hyphenate);

// Typed letters and tile captions compared alike: composed, in lower case, without the
// blanks around a caption.
QString typedForm(const QString& text);

// Whether typed letters begin a unit (both typed forms), a plain letter standing for the
// unit's marked one: a child cannot reach AltGr, so "s" types "ś", "z" "ż" or "ź", "l" "ł".
bool typedBegins(const QString& unit, const QString& typed);

// The tile that typed letters send, by place in `units` (the typed forms of the tiles that
// can go, "" for the others), or -1: the shortest unit beginning with `typed`, so a tile of
// just that letter comes first and the letters typed next can lengthen the choice; among
// units of one length the `preferred` place (the focused tile), else the first. A unit that
// `typed` begins exactly comes before one it begins only without the marks.
int tileForTyped(const QStringList& units, const QString& typed, int preferred = -1);

// What a letter typed after others does. `lastTile` is the typed form of the tile the letters
// before it sent, while it is still the last on the band (else empty); `typedSoFar` those
// letters. The letters may still begin that tile ("s" then "z" for sz: Keep); else a free
// tile that all of them begin takes its place (Swap); else the letter sends a tile of its own.
enum class TypedAction { Keep, Swap, SendNew };
TypedAction typedAction(
    const QString& lastTile, const QString& typedSoFar, const QString& key, bool longerTileFree);

} // namespace rules
