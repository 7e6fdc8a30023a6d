#pragma once
// Which picture comes next: never one already shown (until all have been), or only not
// the one just shown. The next picture is drawn when a puzzle is dealt, so that it can be
// decoded before the child asks for it; drawing and recording are therefore separate.

#include <QString>

#include <random>
#include <vector>

namespace rules {

// True when every index 0..n-1 is recorded; true for n = 0.
bool allPicturesShown(const std::vector<bool>& shown, int n);

// A picture index not shown yet, drawn without recording it; -1 when all n have been shown.
int drawUnshownPicture(const std::vector<bool>& shown, int n, std::mt19937& random);
// A picture index other than `lastPicture` (when there are two or more); -1 for an empty list.
int drawRepeatPicture(int lastPicture, int n, std::mt19937& random);

// Recording a drawn picture as the one now shown.
void recordUnshownPicture(std::vector<bool>& shown, int n, int index);
void recordRepeatPicture(int& lastPicture, int n, int index);

// Draw and record at once. nextUnshownPicture: -1 when all n have been shown (the game
// ends); every index is recorded, however long the list. nextRepeatPicture: never
// `lastPicture` again when there are two or more; lastPicture becomes -1 for lists of
// fewer than two.
int nextUnshownPicture(std::vector<bool>& shown, int n, std::mt19937& random);
int nextRepeatPicture(int& lastPicture, int n, std::mt19937& random);

// The next picture in either mode, remembering the last one shown in both, so that
// switching the mode never brings back the picture just shown. -1 when no-repeat mode has
// shown every picture (lastPicture then stays) or the list is empty.
int nextPicture(
    bool noRepeat, std::vector<bool>& shown, int& lastPicture, int n, std::mt19937& random);
// The same in two steps: drawing, then recording the drawn picture as the one shown.
int drawNextPicture(
    bool noRepeat, const std::vector<bool>& shown, int lastPicture, int n, std::mt19937& random);
void recordNextPicture(bool noRepeat, std::vector<bool>& shown, int& lastPicture, int n, int index);

// The picture that follows the current puzzle, drawn in advance. It holds only while
// the folder, its picture count and the no-repeat option are those it was drawn for, and
// while the record still allows it (a picture shown meanwhile, or a record cleared).
struct PictureAhead {
    bool drawn = false;
    int index = -1; // -1: no picture (all shown, or an empty folder)
    QString folder;
    int count = 0;
    bool noRepeat = false;

    // Draws the next picture for this folder and mode.
    void draw(const QString& folder, int n, bool noRepeat, const std::vector<bool>& shown,
        int lastPicture, std::mt19937& random);
    bool holdsFor(const QString& folder, int n, bool noRepeat, const std::vector<bool>& shown,
        int lastPicture) const;
    // The picture to show now, recorded as shown: the one drawn in advance when it still
    // holds, else one drawn now by the same rules. -1 as nextUnshownPicture and
    // nextRepeatPicture give it. The advance choice is used up either way.
    int take(const QString& folder, int n, bool noRepeat, std::vector<bool>& shown,
        int& lastPicture, std::mt19937& random);
};

} // namespace rules
