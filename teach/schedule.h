#pragma once
// Which word a child meets next: words missed come back soon and on the next days the child
// plays, learned words come back at growing gaps, new words come in as the rest allow.
// Everything is derived from the child's history; nothing is stored beside it.

#include <QByteArray>
#include <QList>
#include <QSet>

#include <random>

namespace teach {

// One finished puzzle, in the order played. `day` counts calendar days (any origin).
struct Try {
    QByteArray word;
    int day = 0;
    bool rightFirst = false; // right at the first full band
    bool prompted = false; // any prompt of the ladder was given
};

inline bool missed(const Try& t)
{
    return !t.rightFirst || t.prompted;
}

// A word counts as learned once right at the first full band with no prompt on three
// different days since it was last missed.
bool isLearned(const QList<Try>& history, const QByteArray& word);

// Days between the reviews of a learned word: days at first, then weeks; never less than
// the gap before the last review, which may have come late.
int reviewGapDays(int reviewsSinceLearned);

// Words missed four times or more: the adult's "trudne" list, in the order first reached.
QList<QByteArray> hardWords(const QList<Try>& history);

// The next word out of `pool` for day `today`, never the word just played. In order:
// a word missed today once two to four other words have come since; a new word until today
// has brought two; a word missed on an earlier day and not yet seen on two of the play days
// after it; a learned word whose review is due; a new word while fewer than ten are being
// learned; a word being learned not yet seen today; a new word; any word not learned; any.
// Ties go to `rng`. Empty only for an empty pool.
QByteArray nextWord(
    const QList<QByteArray>& pool, const QList<Try>& history, int today, std::mt19937& rng);

} // namespace teach
