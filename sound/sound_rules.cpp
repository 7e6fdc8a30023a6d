/*
 * Picks the triumph sound by comparing loudness and length, and works out how long the
 * wrong-answer sound waits, from the arguments alone.
 */
#include "sound/sound_rules.h"

#include <algorithm>

namespace rules {

Triumph triumphChoice(const SoundFacts& own, const SoundFacts& desktop, const SoundFacts& wrong)
{
    const bool desktopHeardOverWrong = desktop.present
        && (!wrong.present || (desktop.rmsDb >= wrong.rmsDb && desktop.seconds >= wrong.seconds));
    // Equal loudness keeps the game's own sound.
    if (own.present)
        return desktopHeardOverWrong && desktop.rmsDb > own.rmsDb ? Triumph::Desktop : Triumph::Own;
    return desktop.present ? Triumph::Desktop : Triumph::None;
}

int wrongSoundWaitMs(qint64 letterStartedMs, int letterLengthMs, qint64 nowMs)
{
    // Started at 5000 with a length of 600, at 5200 it has 400 left; a sound already over gives a
    // negative rest, raised to 0.
    const qint64 rest = letterStartedMs + letterLengthMs - nowMs;
    return int(std::clamp<qint64>(rest, 0, kMaxWrongWaitMs));
}

} // namespace rules
