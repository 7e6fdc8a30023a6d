#include "tests/support/simulated_child.h"

#include <cmath>

namespace sim {

double Child::chance(const QByteArray& word, int day) const
{
    // Days the word was practised count too: a word solved with help is half learned.
    const double spaced = rightDays.value(word).size() + 0.5 * practiceDays.value(word).size();
    const auto seen = lastSeen.constFind(word);
    const double away = seen == lastSeen.constEnd() ? 0.0 : double(day - *seen);
    // Knowledge grows with each day the word was right, and fades with the days away, the
    // more slowly the better the word is known.
    const double known = 1.0 - std::exp(-0.55 * spaced);
    const double kept = std::exp(-away / (2.0 + 6.0 * spaced));
    return 0.1 + 0.85 * known * kept;
}

teach::Try Child::play(const QByteArray& word, int day)
{
    std::bernoulli_distribution right(chance(word, day));
    teach::Try t;
    t.word = word;
    t.day = day;
    t.rightFirst = right(rng);
    t.prompted = !t.rightFirst;
    // Solved with help or alone, the word was read right today.
    if (t.rightFirst)
        rightDays[word].insert(day);
    practiceDays[word].insert(day);
    lastSeen[word] = day;
    return t;
}

QByteArray randomChoice(
    const QList<QByteArray>& pool, const QList<teach::Try>& history, int, std::mt19937& rng)
{
    // The plain game's choice: any picture at random, but not the one just shown.
    std::uniform_int_distribution<qsizetype> d(0, pool.size() - 1);
    for (;;) {
        const QByteArray w = pool[d(rng)];
        if (pool.size() == 1 || history.isEmpty() || history.last().word != w)
            return w;
    }
}

QList<teach::Try> playDays(
    Child& child, const QList<QByteArray>& pool, int days, int perDay, const Chooser& choose)
{
    QList<teach::Try> history;
    std::mt19937 choiceRng(7);
    for (int day = 0; day < days; ++day)
        for (int n = 0; n < perDay; ++n)
            history.append(child.play(choose(pool, history, day, choiceRng), day));
    return history;
}

int learnedCount(const QList<teach::Try>& history, const QList<QByteArray>& pool)
{
    int n = 0;
    for (const QByteArray& w : pool)
        n += teach::isLearned(history, w) ? 1 : 0;
    return n;
}

QList<QByteArray> wordPool(int count)
{
    QList<QByteArray> pool;
    for (int i = 0; i < count; ++i)
        pool.append("slowo" + QByteArray::number(i));
    return pool;
}

} // namespace sim
