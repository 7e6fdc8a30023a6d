#include "game/picture_choice.h"

#include "game/tile_rules.h"

namespace rules {

bool allPicturesShown(const std::vector<bool>& shown, int n)
{
    for (int k = 0; k < n; ++k)
        if (k >= static_cast<int>(shown.size()) || !shown[k])
            return false;
    return true;
}

int nextUnshownPicture(std::vector<bool>& shown, int n, std::mt19937& random)
{
    if (allPicturesShown(shown, n))
        return -1;
    if (static_cast<int>(shown.size()) < n)
        shown.resize(n, false);
    // Draw among the pictures not shown yet: the same chance for each as redrawing
    // until a free one comes up, without the long waits near the end of a big folder.
    std::vector<int> free;
    for (int k = 0; k < n; ++k)
        if (!shown[k])
            free.push_back(k);
    const int i = free[draw(random, static_cast<int>(free.size()) - 1)];
    shown[i] = true;
    return i;
}

int nextRepeatPicture(int& lastPicture, int n, std::mt19937& random)
{
    if (n < 1) {
        lastPicture = -1;
        return -1;
    }
    int i = draw(random, n - 1);
    if (n >= 2)
        while (i == lastPicture)
            i = draw(random, n - 1);
    lastPicture = n < 2 ? -1 : i;
    return i;
}

int nextPicture(bool noRepeat, std::vector<bool>& shown, int& lastPicture, int n,
                std::mt19937& random)
{
    if (!noRepeat)
        return nextRepeatPicture(lastPicture, n, random);
    if (lastPicture >= 0 && lastPicture < n) {
        if (static_cast<int>(shown.size()) < n)
            shown.resize(n, false);
        shown[lastPicture] = true;
    }
    const int i = nextUnshownPicture(shown, n, random);
    if (i >= 0)
        lastPicture = n < 2 ? -1 : i;
    return i;
}

} // namespace rules
