#include "game/band_rules.h"

#include <algorithm>

namespace rules {

int leftmostTile(const QList<TileBox>& tiles)
{
    int best = -1, min = 0;
    for (const TileBox& t : tiles)
        if (best < 0 || t.left < min || (t.left == min && t.number < best)) {
            best = t.number;
            min = t.left;
        }
    return best;
}

int shiftLeftStep(const TileBox& leftmost, int bandLeft)
{
    return (leftmost.width / 3 + leftmost.left - bandLeft) / 2;
}

GapMove closeWidestGap(QList<TileBox> tiles)
{
    GapMove move;
    if (tiles.size() < 2)
        return move;
    std::stable_sort(tiles.begin(), tiles.end(), [](const TileBox& a, const TileBox& b) {
        return a.number < b.number;
    });
    std::stable_sort(tiles.begin(), tiles.end(), [](const TileBox& a, const TileBox& b) {
        return a.left < b.left;
    });
    int maxGap = 0, at = 0;
    for (int j = 0; j + 1 < tiles.size(); ++j) {
        const int gap = tiles[j + 1].left - tiles[j].left;
        if (gap > maxGap) {
            maxGap = gap;
            at = j;
        }
    }
    const int half = maxGap / 2;
    if (tiles[at].width / 3 < half) {
        for (int j = at + 1; j < tiles.size(); ++j)
            move.tiles.append(tiles[j].number);
        move.by = half;
    }
    return move;
}

} // namespace rules
