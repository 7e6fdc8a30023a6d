/*
 * Decides when help is due and how strong it is, purely from the values passed in. A word's
 * history, oldest try first, sets the starting step and the waiting time; within a puzzle the
 * caller keeps LadderState up to date.
 */
#include "teach/ladder.h"

#include <algorithm>

namespace teach {

Prompt startingPrompt(const QList<PastTry>& history)
{
    if (history.isEmpty())
        return Prompt::None;
    // A word that last needed step 3 starts at 2; max keeps None from going below 0.
    const int needed = static_cast<int>(history.last().needed);
    return static_cast<Prompt>(std::max(0, needed - 1));
}

qint64 promptWaitMs(int settingSeconds, const QList<PastTry>& history)
{
    const int base = settingSeconds >= 5 && settingSeconds <= 60 ? settingSeconds : 15;
    int streak = 0;
    for (auto it = history.crbegin(); it != history.crend(); ++it) {
        if (!it->rightFirst || it->needed != Prompt::None)
            break;
        ++streak;
    }
    // With 15 s and a streak of 2 this gives 15000 * 7 / 5 = 21000 ms.
    const qint64 ms = qint64(base) * 1000 * (5 + streak) / 5;
    return std::min<qint64>(ms, 60000);
}

Prompt duePrompt(const LadderState& state, qint64 nowMs)
{
    const int step = static_cast<int>(state.step);
    if (step >= kPromptSteps)
        return Prompt::None;
    if (state.wrongBandsSincePrompt >= 2 || nowMs - state.lastProgressMs >= state.waitMs)
        return static_cast<Prompt>(step + 1);
    return Prompt::None;
}

} // namespace teach
