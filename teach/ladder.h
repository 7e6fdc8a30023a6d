#pragma once
// The prompt ladder: help that comes by itself when a child is stuck, one step at a time,
// and fades as the word is learned. Plain values in and out; the game window asks.

#include <QList>

namespace teach {

// The steps, weakest first. None is the specified game: no prompt at all.
enum class Prompt {
    None = 0,
    SayWord = 1, // the word is said
    SayFirstUnit = 2, // its first syllable or sound is said
    Outline = 3, // the next right place on the band shows its letter faintly
    LayTile = 4, // the game lays the next right tile itself
};
constexpr int kPromptSteps = 4;

// How one earlier puzzle of a word went, as far as the ladder cares.
struct PastTry {
    bool rightFirst = false; // right at the first full band
    Prompt needed = Prompt::None; // the highest step reached
};

// Where a word's next puzzle starts: one step below the step it needed last time, so the
// help fades; a word last solved with no prompt starts with none.
Prompt startingPrompt(const QList<PastTry>& history);

// The waiting time before the next prompt comes, in milliseconds: the adult's setting (5 to
// 60 s, else 15 s) grown by a fifth for each of the word's latest unprompted right tries in a
// row, up to 60 s.
qint64 promptWaitMs(int settingSeconds, const QList<PastTry>& history);

// The state of the ladder within one puzzle.
struct LadderState {
    Prompt step = Prompt::None; // the last prompt given
    int wrongBandsSincePrompt = 0;
    qint64 lastProgressMs = 0; // game time of the last tile moved toward the word
    qint64 waitMs = 15000;
};

// The next prompt when one is due at game time `nowMs` (after two wrong full bands, or the
// waiting time without progress), else None. Never past the last step.
Prompt duePrompt(const LadderState& state, qint64 nowMs);

} // namespace teach
