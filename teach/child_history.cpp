/*
 * Turns a child's stored tries into the shorter histories that the scheduler and the prompt ladder
 * work on. Both histories drop tries that were not really played and compare words through
 * wordKey, so letter case or Unicode form cannot split one word into two. The hard words come from
 * the scheduler's history of the whole record.
 */
#include "teach/child_history.h"

#include "game/tile_units.h"
#include "game/word_rules.h"

#include <QDateTime>

#include <algorithm>

namespace teach {

QByteArray wordKey(const QString& word)
{
    return rules::lowerCase(rules::composedWord(word.toUtf8()));
}

int dayOf(qint64 msSinceEpoch)
{
    return int(QDateTime::fromMSecsSinceEpoch(msSinceEpoch).date().toJulianDay());
}

Prompt promptReached(const record::TryRecord& t)
{
    int step = 0;
    for (const record::HintUse& h : t.hints)
        if (h.kind == record::Hint::Prompt)
            step = std::max(step, std::clamp(h.promptStep, 0, kPromptSteps));
    // Clamping keeps this cast on a declared step whatever number the record holds: a stored 9
    // counts as 4, a -1 as 0.
    return static_cast<Prompt>(step);
}

namespace {

bool played(const record::TryRecord& t)
{
    // Once the band has been full the try counts, even if the game was closed right after; the way
    // it ended matters only without that.
    if (t.rightAtFirstFullBand.has_value() || !t.end)
        return true;
    return *t.end != record::TryEnd::Closed && *t.end != record::TryEnd::ChildChanged;
}

} // namespace

QList<Try> scheduleHistory(const QList<record::TryRecord>& tries)
{
    QList<Try> out;
    for (const record::TryRecord& t : tries) {
        if (!played(t))
            continue;
        // The written word shown is as strong a help as a prompt.
        const bool shown = std::any_of(t.hints.cbegin(), t.hints.cend(),
            [](const record::HintUse& h) { return h.kind == record::Hint::WordShown; });
        out.append({wordKey(t.puzzle.word), dayOf(t.beganMs),
            t.rightAtFirstFullBand.value_or(false), shown || promptReached(t) != Prompt::None});
    }
    return out;
}

QList<PastTry> ladderHistory(const QList<record::TryRecord>& tries, const QByteArray& word)
{
    QList<PastTry> out;
    // played() lets a try in progress through, so t.end is tested here as well. `word` is compared
    // as it stands and must already be in wordKey form.
    for (const record::TryRecord& t : tries)
        if (t.end && played(t) && wordKey(t.puzzle.word) == word)
            out.append({t.rightAtFirstFullBand.value_or(false), promptReached(t)});
    return out;
}

QList<QByteArray> hardWordsOf(const record::RecordStore& store, qint64 childId)
{
    return hardWords(scheduleHistory(store.triesOf(childId)));
}

} // namespace teach
