/*
 * Chooses the next picture's index, either without repeats until every picture was shown or merely
 * never the same one twice running. Each choice has two halves: a draw, which only reads the
 * history, and a record, which updates it. That split lets PictureAhead draw early and leave the
 * history alone until the picture is taken, when the draw is checked against the current state and
 * made anew if it no longer fits.
 */
#include "game/picture_choice.h"

#include "game/tile_rules.h"

namespace rules {

bool allPicturesShown(const std::vector<bool>& shown, int n)
{
    // The history may be shorter than the folder: pictures past its end count as not shown. With n
    // = 0 the answer is true, so a draw from an empty folder gives -1.
    for (int k = 0; k < n; ++k)
        if (k >= static_cast<int>(shown.size()) || !shown[k])
            return false;
    return true;
}

int drawUnshownPicture(const std::vector<bool>& shown, int n, std::mt19937& random)
{
    if (allPicturesShown(shown, n))
        return -1;
    // Draw among the pictures not shown yet: the same chance for each as redrawing
    // until a free one comes up, without the long waits near the end of a big folder.
    std::vector<int> free;
    for (int k = 0; k < n; ++k)
        if (k >= static_cast<int>(shown.size()) || !shown[k])
            free.push_back(k);
    return free[draw(random, static_cast<int>(free.size()) - 1)];
}

int drawRepeatPicture(int lastPicture, int n, std::mt19937& random)
{
    if (n < 1)
        return -1;
    int i = draw(random, n - 1);
    // A single picture has to repeat, and redrawing would never end, so the loop needs at least
    // two. A last picture of -1 matches no draw.
    if (n >= 2)
        while (i == lastPicture)
            i = draw(random, n - 1);
    return i;
}

void recordUnshownPicture(std::vector<bool>& shown, int n, int index)
{
    // Only grows, so marks already made survive a smaller n.
    if (static_cast<int>(shown.size()) < n)
        shown.resize(n, false);
    if (index >= 0 && index < static_cast<int>(shown.size()))
        shown[index] = true;
}

void recordRepeatPicture(int& lastPicture, int n, int index)
{
    // With fewer than two pictures nothing is remembered, which leaves every picture open to the
    // next draw if the folder grows.
    lastPicture = n < 2 ? -1 : index;
}

int nextUnshownPicture(std::vector<bool>& shown, int n, std::mt19937& random)
{
    // Once all are shown this gives -1 and records nothing, so it keeps giving -1 until the
    // history is cleared or n grows.
    const int i = drawUnshownPicture(shown, n, random);
    if (i >= 0)
        recordUnshownPicture(shown, n, i);
    return i;
}

int nextRepeatPicture(int& lastPicture, int n, std::mt19937& random)
{
    const int i = drawRepeatPicture(lastPicture, n, random);
    recordRepeatPicture(lastPicture, n, i);
    return i;
}

namespace {
// No-repeat mode counts the picture last shown as shown, whichever mode showed it.
bool countsAsShown(const std::vector<bool>& shown, int lastPicture, int n, int k)
{
    return (k < static_cast<int>(shown.size()) && shown[k]) || (k == lastPicture && k < n);
}
} // namespace

int drawNextPicture(
    bool noRepeat, const std::vector<bool>& shown, int lastPicture, int n, std::mt19937& random)
{
    if (!noRepeat)
        return drawRepeatPicture(lastPicture, n, random);
    // With n = 3, only picture 0 marked and picture 1 shown last, the list holds just 2, so 2 is
    // certain.
    std::vector<int> free;
    for (int k = 0; k < n; ++k)
        if (!countsAsShown(shown, lastPicture, n, k))
            free.push_back(k);
    if (free.empty())
        return -1;
    return free[draw(random, static_cast<int>(free.size()) - 1)];
}

void recordNextPicture(bool noRepeat, std::vector<bool>& shown, int& lastPicture, int n, int index)
{
    if (!noRepeat) {
        recordRepeatPicture(lastPicture, n, index);
        return;
    }
    // The last picture may have been shown in repeat mode, which does not mark it. It is marked
    // here before lastPicture is overwritten, or it could come up again.
    if (lastPicture >= 0 && lastPicture < n)
        recordUnshownPicture(shown, n, lastPicture);
    // A draw that found nothing leaves the last picture remembered.
    if (index >= 0) {
        recordUnshownPicture(shown, n, index);
        lastPicture = n < 2 ? -1 : index;
    }
}

int nextPicture(
    bool noRepeat, std::vector<bool>& shown, int& lastPicture, int n, std::mt19937& random)
{
    const int i = drawNextPicture(noRepeat, shown, lastPicture, n, random);
    recordNextPicture(noRepeat, shown, lastPicture, n, i);
    return i;
}

// The history is not touched, but the generator moves on. An index of -1 is a valid outcome here,
// so the drawn flag tells it from no draw at all.
void PictureAhead::draw(const QString& folder_, int n, bool noRepeat_,
    const std::vector<bool>& shown, int lastPicture, std::mt19937& random)
{
    drawn = true;
    folder = folder_;
    count = n;
    noRepeat = noRepeat_;
    index = drawNextPicture(noRepeat, shown, lastPicture, n, random);
}

bool PictureAhead::holdsFor(const QString& folder_, int n, bool noRepeat_,
    const std::vector<bool>& shown, int lastPicture) const
{
    if (!drawn || folder_ != folder || n != count || noRepeat_ != noRepeat)
        return false;
    // A stored "nothing left" holds only while it is still true: if the history was cleared since,
    // some picture is free and the draw is void.
    if (index < 0) {
        if (!noRepeat)
            return n < 1;
        for (int k = 0; k < n; ++k)
            if (!countsAsShown(shown, lastPicture, n, k))
                return false;
        return true;
    }
    if (index >= n)
        return false;
    if (noRepeat)
        return !countsAsShown(shown, lastPicture, n, index);
    // Repeat mode minds only the last picture: a drawn 2 is void if 2 has been shown meanwhile,
    // unless it is the sole picture.
    return n < 2 || index != lastPicture;
}

int PictureAhead::take(const QString& folder_, int n, bool noRepeat_, std::vector<bool>& shown,
    int& lastPicture, std::mt19937& random)
{
    const bool holds = holdsFor(folder_, n, noRepeat_, shown, lastPicture);
    // Copied out before the reset below wipes it. The reset comes whether or not the draw holds,
    // so one draw is never used twice.
    const int chosen = holds ? index : -1;
    *this = {};
    if (!holds)
        return nextPicture(noRepeat_, shown, lastPicture, n, random);
    // Only now does the early draw enter the history, just as nextPicture() would have recorded
    // it.
    recordNextPicture(noRepeat_, shown, lastPicture, n, chosen);
    return chosen;
}

} // namespace rules
