#pragma once
// A seeded child for the scheduler: each word's chance of a right first try without help
// grows with the days it was practised, the more when it was right, and fades with the
// days since it was last seen. Plays a number of puzzles a day; the scheduler or plain chance picks
// the word.

#include "teach/schedule.h"

#include <QHash>

#include <functional>
#include <random>

namespace sim {

struct Child {
    explicit Child(quint32 seed)
        : rng(seed)
    { }
    std::mt19937 rng;
    QHash<QByteArray, QSet<int>> rightDays; // days a word was read right at the first try
    QHash<QByteArray, QSet<int>> practiceDays; // days a word was played at all
    QHash<QByteArray, int> lastSeen;

    double chance(const QByteArray& word, int day) const;
    teach::Try play(const QByteArray& word, int day);
};

// Chooses the next word: (pool, history, today, rng).
using Chooser = std::function<QByteArray(
    const QList<QByteArray>&, const QList<teach::Try>&, int, std::mt19937&)>;

QByteArray randomChoice(
    const QList<QByteArray>& pool, const QList<teach::Try>& history, int, std::mt19937& rng);

// `days` days of `perDay` puzzles; the history of every try.
QList<teach::Try> playDays(
    Child& child, const QList<QByteArray>& pool, int days, int perDay, const Chooser& choose);

int learnedCount(const QList<teach::Try>& history, const QList<QByteArray>& pool);

QList<QByteArray> wordPool(int count);

} // namespace sim
