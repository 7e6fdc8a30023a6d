#pragma once
// What makes a Polish word easy or hard to read, and the reading level that follows from it.
// Teachers go from open syllables (ma, ko) through closed syllables and consonant clusters
// to digraphs, letters with marks and, last, the spelling traps.

#include "game/tile_units.h"

#include <QByteArray>
#include <QList>

namespace rules {

enum class Place { Start, Middle, End };

// The rarer spelling of a sound that has two: ó (for u), rz (for ż), h (for ch).
enum class Trap { OForU, RzForZh, HForCh };

struct PlacedUnit {
    QByteArray unit; // lower case
    Place place;
    bool operator==(const PlacedUnit&) const = default;
};

struct WordDescription {
    QList<QByteArray> syllables; // lower case, joining back into the word
    bool openSyllables = false; // every syllable ends in a vowel
    QList<PlacedUnit> clusters; // two or more consonants (a digraph counts as one) in a syllable
    QList<PlacedUnit> digraphs; // ch cz dz dź dż rz sz read as one sound
    QList<QByteArray> marked; // letters with marks, in order of appearance, each once
    QList<Trap> traps; // in the order of the enum, each once
    int letters = 0;
};

// `hyphenate` and `exceptions` split the syllables as syllable tiles do; a pair of letters
// that a syllable break divides ("mar·znąć", "od·zież") is two sounds, not a digraph.
WordDescription describeWord(
    const QByteArray& word, const SplitExceptions& exceptions, const Hyphenate& hyphenate);

// The taught order, 1 to 6: open syllables, one or two of them (ma·ma, ko·za); longer words
// of open syllables (pa·pu·ga); a closed syllable; a consonant cluster; a digraph or a letter
// with a mark; a spelling trap. The hardest feature a word has sets its level. A word of a
// single open syllable is rare among nouns a picture can show, so the first level also takes
// the two-syllable words a child reads first.
constexpr int kLevelCount = 6;
int readingLevel(const WordDescription& d);

} // namespace rules
