/*
 * Works out the order and the left edges of tiles on the band from plain values, keeping no state
 * and moving nothing itself. Lists are copied or only read, and the results are new lefts,
 * distances or tile numbers for the caller to apply. Reading order is by left edge, then by tile
 * number, and the sorting, reading and ranking code must agree on it. Laying a tile tries the next
 * free place first, then closed gaps, then an even overlap.
 */
#include "game/band_rules.h"

#include <algorithm>

namespace rules {

int leftmostTile(const QList<TileBox>& tiles)
{
    // While `best` is -1 the first tile is taken whatever its left, so negative lefts work; tile
    // numbers must not be negative.
    int best = -1, min = 0;
    for (const TileBox& t : tiles)
        if (best < 0 || t.left < min || (t.left == min && t.number < best)) {
            best = t.number;
            min = t.left;
        }
    return best;
}

int rightmostTile(const QList<TileBox>& tiles)
{
    int best = -1, max = 0;
    for (const TileBox& t : tiles)
        if (best < 0 || t.left > max || (t.left == max && t.number > best)) {
            best = t.number;
            max = t.left;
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
    std::stable_sort(tiles.begin(), tiles.end(),
        [](const TileBox& a, const TileBox& b) { return a.number < b.number; });
    // Being stable, this second sort keeps the number order from the first among tiles with equal
    // lefts.
    std::stable_sort(tiles.begin(), tiles.end(),
        [](const TileBox& a, const TileBox& b) { return a.left < b.left; });
    int maxGap = 0, at = 0;
    for (int j = 0; j + 1 < tiles.size(); ++j) {
        const int gap = tiles[j + 1].left - tiles[j].left;
        if (gap > maxGap) {
            maxGap = gap;
            at = j;
        }
    }
    // Lefts 0, 60 and 200 with widths of 60 have a widest gap of 140; half is 70, more than 60 /
    // 3, so the third tile moves by 70. Of equal gaps the first is chosen.
    const int half = maxGap / 2;
    if (tiles[at].width / 3 < half) {
        for (int j = at + 1; j < tiles.size(); ++j)
            move.tiles.append(tiles[j].number);
        move.by = half;
    }
    return move;
}

int nextFreeLeft(const QList<TileBox>& onBand, int bandLeft, int gap)
{
    int right = bandLeft;
    for (const TileBox& t : onBand)
        right = std::max(right, t.left + t.width);
    return right + gap;
}

namespace {

// The lefts of `tiles` (in reading order) packed `gap` apart from `start`.
QList<TileBox> packed(QList<TileBox> tiles, int start, int gap)
{
    int left = start;
    for (TileBox& t : tiles) {
        t.left = left;
        left += t.width + gap;
    }
    return tiles;
}

// How far right of its Left the last tile reaches: its right edge or its test point.
int reach(const TileBox& t, int testX)
{
    return std::max(t.width, testX + 1);
}

} // namespace

QList<TileBox> layOnBand(
    const QList<TileBox>& onBand, TileBox added, int bandLeft, int bandRight, int gap, int testX)
{
    QList<TileBox> tiles = onBand;
    std::stable_sort(tiles.begin(), tiles.end(), [](const TileBox& a, const TileBox& b) {
        return a.left != b.left ? a.left < b.left : a.number < b.number;
    });
    added.left = nextFreeLeft(onBand, bandLeft, gap);
    tiles.append(added);
    if (added.left + reach(added, testX) <= bandRight)
        return tiles;
    // Close the gaps, first where the word begins, then from the left line.
    const int first = bandLeft + gap;
    // `packed` works on its own copy, so the second attempt starts from the unshifted tiles. The
    // list is never empty here, as `added` is already in it.
    for (const int start : {std::max(first, tiles.first().left), first}) {
        const QList<TileBox> closed = packed(tiles, start, gap);
        if (closed.last().left + reach(closed.last(), testX) <= bandRight)
            return closed;
    }
    // Every step between neighbours shrinks by one share, as much as the tile reaching
    // furthest right needs.
    double share = 1.0;
    long long step = 0;
    for (qsizetype i = 1; i < tiles.size(); ++i) {
        step += tiles[i - 1].width + gap;
        // `step` is the unsqueezed distance from the first tile to tile i. On a band from 0 to 100
        // with no gap and three tiles 60 wide, the limits are 40/60 and 40/120; the smaller gives
        // lefts 0, 20 and 40, and the last tile ends at 100.
        share = std::min(share, double(bandRight - first - reach(tiles[i], testX)) / double(step));
    }
    // When a tile alone is wider than the room, the share would be negative and run the tiles
    // leftwards; at zero they stack at the first place.
    share = std::max(0.0, share);
    step = 0;
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        tiles[i].left = first + static_cast<int>(share * double(step));
        step += tiles[i].width + gap;
    }
    return tiles;
}

QByteArray readBand(const QList<BandTile>& tiles)
{
    QList<TileBox> left;
    left.reserve(tiles.size());
    for (const BandTile& t : tiles)
        left.append(t.box);
    QByteArray word;
    while (!left.isEmpty()) {
        const int k = leftmostTile(left);
        for (const BandTile& t : tiles)
            if (t.box.number == k)
                for (const char c : t.caption)
                    if (c != ' ')
                        word.append(c);
        // Removing by number shrinks the list each round, which ends the loop.
        left.removeIf([k](const TileBox& b) { return b.number == k; });
    }
    return word;
}

ShiftLeft shiftLeftAction(const TileBox& leftmost, int bandLeft)
{
    const int s = shiftLeftStep(leftmost, bandLeft);
    if (s > 5)
        return {false, s};
    return {true, 0};
}

int solvedWordLeft(int wordLeft, int bandLeft)
{
    // The halving rounds down: from 105 towards 100 the word goes to 103, and at a distance of 1
    // it stays.
    return wordLeft - (wordLeft - bandLeft) / 2;
}

QPoint solvedWordPlace(
    std::optional<int> leftmostLeft, int currentLeft, const Band& band, int tileMidX, int tileMidY)
{
    int x = leftmostLeft.value_or(currentLeft);
    // With the band at 50, tileMidX 30 and x 60, the test point 80 lies right of x, so x becomes
    // 120.
    if (band.left + tileMidX > x)
        x += 2 * tileMidX;
    return {x, band.middle() - tileMidY};
}

int bandPlace(const QList<TileBox>& band, int number, int left)
{
    // The tile's own entry is skipped, so `left` may differ from the one stored in the list.
    int place = 1;
    for (const TileBox& b : band)
        if (b.number != number && (b.left < left || (b.left == left && b.number < number)))
            ++place;
    return place;
}

} // namespace rules
