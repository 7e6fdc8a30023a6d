#pragma once
// Reading by levels: which of a folder's words a child plays at the child's level, and when
// the child moves up. Words of earlier levels stay in the mix; a level with too few words
// (a parent's own folder) takes the next levels' words in too.

#include "game/tile_units.h"
#include "teach/schedule.h"

#include <QByteArray>
#include <QHash>
#include <QList>

namespace teach {

// No level chosen: the whole folder plays, as for the guest.
constexpr int kLevelsOff = 0;
// Fewer words than this in play would bring the same picture back again and again.
constexpr int kFewestInPlay = 4;
// Share of the current level's words learned before the child moves up: most of them.
constexpr double kShareToMoveUp = 0.75;

// A word's level, 1 to 6: the parent's, where the overrides (lower-case words) have one,
// otherwise the one its description gives.
int wordLevel(const QByteArray& word, const QHash<QByteArray, int>& overrides,
    const rules::SplitExceptions& exceptions, const rules::Hyphenate& hyphenate);

// The levels of a folder's words, keyed by the words as given.
QHash<QByteArray, int> levelsOf(const QList<QByteArray>& folderWords,
    const QHash<QByteArray, int>& overrides, const rules::SplitExceptions& exceptions,
    const rules::Hyphenate& hyphenate);

// The words a child at `childLevel` plays, in the folder's order: those of that level and
// earlier ones, widened level by level while fewer than kFewestInPlay. kLevelsOff (or a
// level out of range): the whole folder.
QList<QByteArray> wordsInPlay(
    const QList<QByteArray>& folderWords, const QHash<QByteArray, int>& levels, int childLevel);

// The same with the levels found by the Polish hyphenation patterns and the folder's own
// split words.
QList<QByteArray> wordsInPlay(const QList<QByteArray>& folderWords, int childLevel,
    const QHash<QByteArray, int>& overrides, const rules::SplitExceptions& exceptions = {});

// The child's level after the history so far: one up once kShareToMoveUp of the folder's
// words of the current level are learned (or the folder has none of it); never past the
// last level. kLevelsOff stays off.
int nextLevel(int childLevel, const QList<QByteArray>& folderWords,
    const QHash<QByteArray, int>& levels, const QList<Try>& history);

} // namespace teach
