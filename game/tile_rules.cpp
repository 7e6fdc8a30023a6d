/*
 * Picks the tile for each next letter and works out where tiles lie: shifts for the window's
 * width, and corrections that keep tiles inside it, apart from each other and with their ink below
 * the top edge. Arrays have 21 entries so that index n is tile n; entry 0 stands for no tile. The
 * corrections work on a copy of the positions and change showing tiles only. No state is kept
 * here, but choosing a tile may advance the caller's random generator.
 */
#include "game/tile_rules.h"

#include <algorithm>
#include <vector>

namespace rules {

int draw(std::mt19937& random, int k)
{
    return std::uniform_int_distribution<int>(0, k)(random);
}

int chooseTile(int maxTile, TileSet used, int letterCount, std::mt19937& random)
{
    if (used == 0)
        return draw(random, 1) == 0 ? 7 : 10;
    if (used == tileBit(7))
        return 10;
    if (used == tileBit(10))
        return 7;
    if (letterCount > 4) {
        const bool has2 = hasTile(used, 2), has3 = hasTile(used, 3);
        if (!has2 && !has3)
            return draw(random, 1) == 0 ? 2 : 3;
        // With both taken, neither test holds and the choice falls through to the free draw below.
        if (has2 != has3)
            return has2 ? 3 : 2;
    }
    // At least one tile in 1..maxTile must be free, or this loop never ends. Drawing again after 0
    // or a used tile keeps the free ones equally likely.
    for (;;) {
        const int r = draw(random, maxTile);
        if (r != 0 && !hasTile(used, r))
            return r;
    }
}

std::array<int, 21> spreadShifts(
    int windowWidth, int letterCount, const std::array<bool, 21>& visible)
{
    std::array<int, 21> shift {};
    if (letterCount <= 6)
        return shift;
    // A width of 1324 gives d = 100, so the top row moves by 0, 100, 200 and 280 (300 - 20). Below
    // 1024 d is zero or negative and the columns draw together.
    const int d = (windowWidth - 1024) / 3;
    static constexpr int rowCorrection[5] = {-20, 0, -25, 0, -25};
    for (int row = 0; row < 5; ++row) {
        const int a = row * 4 + 1;
        if (!visible[a])
            continue;
        shift[a + 1] = d;
        shift[a + 2] = 2 * d;
        shift[a + 3] = 3 * d + rowCorrection[row];
    }
    return shift;
}

std::array<int, 21> fieldShifts(
    int windowWidth, int letterCount, const std::array<bool, 21>& visible)
{
    if (windowWidth >= DesignFieldWidth)
        return spreadShifts(windowWidth, letterCount, visible);
    // Every column moves, whichever tiles of its row show: a column left in place would
    // stand beyond the edge or on top of its moved neighbour.
    std::array<bool, 21> everyRow {};
    everyRow.fill(true);
    // The 7 stands in for the real letter count: any count above 6 gets past the early return for
    // short words.
    return spreadShifts(windowWidth, 7, everyRow);
}

std::array<int, 21> keepTilesInside(const std::array<int, 21>& left,
    const std::array<int, 21>& width, const std::array<bool, 21>& visible, int windowWidth,
    int margin)
{
    std::array<int, 21> out = left;
    const int limit = windowWidth - margin;
    // The limit on the right is applied first and 0 last, so a tile wider than the window starts
    // at 0 and sticks out on the right.
    for (int n = 1; n <= 20; ++n)
        if (visible[n])
            out[n] = std::max(0, std::min(out[n], limit - width[n]));
    return out;
}

std::array<int, 21> separateTilesInRows(const std::array<int, 21>& left,
    const std::array<int, 21>& width, const std::array<bool, 21>& visible, int windowWidth, int gap,
    int margin)
{
    std::array<int, 21> out = left;
    for (int first = 1; first <= 17; first += 4) {
        std::vector<int> row;
        for (int n = first; n < first + 4; ++n)
            if (visible[n])
                row.push_back(n);
        if (row.size() < 2)
            continue;
        // Neighbours are judged by where they lie now, not by number; tiles with the same Left
        // keep their number order.
        std::stable_sort(row.begin(), row.end(), [&](int a, int b) { return out[a] < out[b]; });
        bool moved = false;
        for (size_t i = 1; i < row.size(); ++i) {
            // With Lefts 100 and 150, width 60 and gap 8, the second tile moves to 168. The next
            // tile is then measured from that new place, so one push can pass along the row.
            const int earliest = out[row[i - 1]] + width[row[i - 1]] + gap;
            if (out[row[i]] < earliest) {
                out[row[i]] = earliest;
                moved = true;
            }
        }
        // A row with no tile pushed is left alone, even where it reaches beyond the right limit.
        if (!moved)
            continue;
        const int last = row.back();
        const int limit = windowWidth - margin;
        if (out[last] + width[last] > limit) {
            out[last] = std::max(0, limit - width[last]);
            // Goes from the last but one tile back to the first, each giving way to its right
            // neighbour. The test comes before the decrement, so the unsigned index stops at 0
            // without wrapping.
            for (size_t i = row.size() - 1; i-- > 0;)
                out[row[i]] = std::min(out[row[i]], out[row[i + 1]] - gap - width[row[i]]);
            // A row wider than the window starts at its left edge and sticks out on the right.
            if (out[row.front()] < 0) {
                out[row.front()] = 0;
                for (size_t i = 1; i < row.size(); ++i)
                    out[row[i]] = out[row[i - 1]] + width[row[i - 1]] + gap;
            }
        }
    }
    return out;
}

std::array<int, 21> keepInkOnBoard(const std::array<int, 21>& top,
    const std::array<int, 21>& inkTop, const std::array<bool, 21>& visible, int margin)
{
    std::array<int, 21> result = top;
    // Ink starting 4 pixels above the tile (-4) with margin 1 needs a Top of at least 5; a Top
    // already larger stays.
    for (int n = 1; n <= 20; ++n)
        if (visible[n])
            result[n] = std::max(top[n], margin - inkTop[n]);
    return result;
}

QPoint dropInside(const QRect& tile, const QRect& board)
{
    const QRect inside = tile.intersected(board);
    // A 60 by 40 tile with 20 pixels of its width on the board shows 800 of 2400, less than half,
    // and is moved; exactly half stays. The products are 64-bit so that large sizes do not
    // overflow.
    const qint64 shown = qint64(inside.width()) * inside.height();
    if (tile.isEmpty() || 2 * shown >= qint64(tile.width()) * tile.height())
        return tile.topLeft();
    const auto clamp = [](int at, int low, int high) { return std::max(low, std::min(at, high)); };
    // QRect's right and bottom are the last pixels inside, hence the + 1. If the tile is larger
    // than the board, the board's left or top edge wins.
    return {clamp(tile.left(), board.left(), board.right() + 1 - tile.width()),
        clamp(tile.top(), board.top(), board.bottom() + 1 - tile.height())};
}

} // namespace rules
