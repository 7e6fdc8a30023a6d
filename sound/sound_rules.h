#pragma once
// Decisions about which sound plays and when, as plain functions of plain values.

#include <QtGlobal>

namespace rules {

// What the game knows of a sound file: whether it plays, its length and its loudness.
struct SoundFacts {
    bool present = false;
    double seconds = 0.0;
    double rmsDb = -200.0; // root mean square over the whole sound, in dB of full scale
};

enum class Triumph { None, Own, Desktop };

// The "triumph" reward: the game's own, unless the desktop's "complete" sound is louder and
// still as loud and as long as the wrong-answer sound (a child must hear the praise above
// the blame). Without the game's own the desktop's plays as it is; None when neither is
// there.
Triumph triumphChoice(const SoundFacts& own, const SoundFacts& desktop, const SoundFacts& wrong);

// How long the wrong-answer sound waits so as not to cut the letter sound still playing:
// the rest of that sound, which started at `letterStartedMs` and lasts `letterLengthMs`, at
// `nowMs` (one clock for both). Never more than `kMaxWrongWaitMs`: a parent's own long
// recording of a letter does not hold the verdict back.
inline constexpr int kMaxWrongWaitMs = 1000;
int wrongSoundWaitMs(qint64 letterStartedMs, int letterLengthMs, qint64 nowMs);

} // namespace rules
