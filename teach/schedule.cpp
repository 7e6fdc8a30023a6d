#include "teach/schedule.h"

#include <QHash>

#include <algorithm>

namespace teach {

namespace {

constexpr int kLearnedDays = 3;
constexpr int kHardMisses = 4;
// A word missed today comes back after this many other words at the least.
constexpr int kComebackAfter = 2;
// Play days after a miss on which the word is shown again.
constexpr int kFollowUpDays = 2;
// Words being learned at once: past this many, new words wait, but for the few new
// words each day brings all the same, so that every word is reached.
constexpr int kWorkingSet = 10;
constexpr int kNewEachDay = 2;

struct WordState {
    int lastMissIndex = -1; // index in the history
    int lastMissDay = -1;
    int lastIndex = -1;
    int lastDay = -1;
    QSet<int> cleanDaysSinceMiss; // days of unprompted right tries since the last miss
    int learnedAtIndex = -1; // the try that made the word learned
    int reviewsSinceLearned = 0;
    int lastReviewGap = 0; // days between the last two days a learned word was right
    QSet<int> daysSeen;
};

QHash<QByteArray, WordState> statesOf(const QList<Try>& history)
{
    QHash<QByteArray, WordState> states;
    for (int i = 0; i < history.size(); ++i) {
        const Try& t = history[i];
        WordState& s = states[t.word];
        const bool wasLearned = s.learnedAtIndex >= 0;
        if (missed(t)) {
            s.lastMissIndex = i;
            s.lastMissDay = t.day;
            s.cleanDaysSinceMiss.clear();
            s.learnedAtIndex = -1;
            s.reviewsSinceLearned = 0;
            s.lastReviewGap = 0;
        } else {
            s.cleanDaysSinceMiss.insert(t.day);
            if (wasLearned && t.day != s.lastDay) {
                ++s.reviewsSinceLearned;
                s.lastReviewGap = t.day - s.lastDay;
            } else if (!wasLearned && s.cleanDaysSinceMiss.size() >= kLearnedDays)
                s.learnedAtIndex = i;
        }
        s.lastIndex = i;
        s.lastDay = t.day;
        s.daysSeen.insert(t.day);
    }
    return states;
}

// Play days (days with any try) after `day`, up to and including today.
QList<int> playDaysAfter(const QList<Try>& history, int day, int today)
{
    QList<int> days;
    for (const Try& t : history)
        if (t.day > day && (days.isEmpty() || days.last() != t.day))
            days.append(t.day);
    if (today > day && (days.isEmpty() || days.last() != today))
        days.append(today);
    return days;
}

QByteArray pick(const QList<QByteArray>& candidates, std::mt19937& rng)
{
    if (candidates.isEmpty())
        return {};
    std::uniform_int_distribution<qsizetype> d(0, candidates.size() - 1);
    return candidates[d(rng)];
}

} // namespace

bool isLearned(const QList<Try>& history, const QByteArray& word)
{
    return statesOf(history).value(word).learnedAtIndex >= 0;
}

int reviewGapDays(int reviewsSinceLearned)
{
    static const int gaps[] = {2, 4, 7, 14, 28, 56};
    const int last = int(std::size(gaps)) - 1;
    return gaps[std::clamp(reviewsSinceLearned, 0, last)];
}

QList<QByteArray> hardWords(const QList<Try>& history)
{
    QHash<QByteArray, int> misses;
    QList<QByteArray> hard;
    for (const Try& t : history)
        if (missed(t) && ++misses[t.word] == kHardMisses)
            hard.append(t.word);
    return hard;
}

QByteArray nextWord(
    const QList<QByteArray>& pool, const QList<Try>& history, int today, std::mt19937& rng)
{
    if (pool.isEmpty())
        return {};
    const QHash<QByteArray, WordState> states = statesOf(history);
    const QByteArray justPlayed = history.isEmpty() ? QByteArray() : history.last().word;
    const int now = static_cast<int>(history.size());
    QList<QByteArray> choosable;
    for (const QByteArray& w : pool)
        if (w != justPlayed || pool.size() == 1)
            choosable.append(w);

    // Missed today: the one waiting longest, once enough other words have come.
    QByteArray comeback;
    int oldest = now;
    for (const QByteArray& w : choosable) {
        const WordState s = states.value(w);
        if (s.lastMissDay == today && s.lastIndex == s.lastMissIndex
            && now - s.lastMissIndex - 1 >= kComebackAfter && s.lastMissIndex < oldest) {
            oldest = s.lastMissIndex;
            comeback = w;
        }
    }
    if (!comeback.isEmpty())
        return comeback;

    QList<QByteArray> followUp, review, learning, fresh, unlearned;
    for (const QByteArray& w : choosable) {
        const auto it = states.constFind(w);
        if (it == states.constEnd()) {
            fresh.append(w);
            continue;
        }
        const WordState& s = *it;
        const bool seenToday = s.lastDay == today;
        const bool learned = s.learnedAtIndex >= 0;
        if (!learned)
            unlearned.append(w);
        if (s.lastMissDay >= 0 && s.lastMissDay < today && !seenToday) {
            int shownOn = 0;
            const QList<int> after = playDaysAfter(history, s.lastMissDay, today);
            for (int i = 0; i < after.size() && i < kFollowUpDays; ++i)
                shownOn += s.daysSeen.contains(after[i]) ? 1 : 0;
            const int followDays = std::min<int>(kFollowUpDays, static_cast<int>(after.size()));
            // Today is one of the follow-up days and the word has not been shown on it.
            if (after.indexOf(today) >= 0 && after.indexOf(today) < kFollowUpDays
                && shownOn < followDays) {
                followUp.append(w);
                continue;
            }
        }
        if (learned) {
            // A review that came late sets the gap the next one keeps at the least.
            if (today - s.lastDay
                >= std::max(reviewGapDays(s.reviewsSinceLearned), s.lastReviewGap))
                review.append(w);
        } else if (!seenToday) {
            learning.append(w);
        }
    }
    int inProgress = 0;
    int newToday = 0;
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        inProgress += it->learnedAtIndex < 0 && pool.contains(it.key()) ? 1 : 0;
        newToday += it->daysSeen.size() == 1 && it->lastDay == today ? 1 : 0;
    }
    using Order = QList<const QList<QByteArray>*>;
    const Order order = newToday < kNewEachDay
        ? Order {&fresh, &followUp, &review, &learning, &unlearned}
        : inProgress < kWorkingSet ? Order {&followUp, &review, &fresh, &learning, &unlearned}
                                   : Order {&followUp, &review, &learning, &fresh, &unlearned};
    for (const QList<QByteArray>* group : order)
        if (!group->isEmpty())
            return pick(*group, rng);
    return pick(choosable, rng);
}

} // namespace teach
