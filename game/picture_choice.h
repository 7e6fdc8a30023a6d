#pragma once
// Which picture comes next: never one already shown (until all have been), or only not
// the one just shown.

#include <random>
#include <vector>

namespace rules {

// True when every index 0..n-1 is recorded; true for n = 0.
bool allPicturesShown(const std::vector<bool>& shown, int n);

// The next picture index in no-repeat mode, recorded in `shown`; -1 when all n have
// been shown (the game ends). Every index is recorded, however long the list.
int nextUnshownPicture(std::vector<bool>& shown, int n, std::mt19937& random);

// The next picture index in repeat mode: never `lastPicture` again when there are two or
// more. Updates lastPicture (-1 for lists of fewer than two). -1 for an empty list.
int nextRepeatPicture(int& lastPicture, int n, std::mt19937& random);

// The next picture in either mode, remembering the last one shown in both, so that
// switching the mode never brings back the picture just shown. -1 when no-repeat mode has
// shown every picture (lastPicture then stays) or the list is empty.
int nextPicture(bool noRepeat, std::vector<bool>& shown, int& lastPicture, int n,
                std::mt19937& random);

} // namespace rules
