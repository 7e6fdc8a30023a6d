#pragma once
// Which tile carries which letter, and how the tile field widens with the window.

#include <QPoint>
#include <QRect>
#include <QtGlobal>

#include <array>
#include <random>

namespace rules {

// A set of tile numbers 1..20, bit n for tile n.
using TileSet = quint32;
constexpr TileSet tileBit(int n)
{
    return TileSet(1) << n;
}
constexpr bool hasTile(TileSet s, int n)
{
    return (s & tileBit(n)) != 0;
}

// The tile for the next letter. The first two letters sit in the middle of the field
// (tiles 7 and 10); in words of five letters or more letters 3 and 4 take the middle of
// the top row (tiles 2 and 3); the rest go to free tiles, all equally likely.
int chooseTile(int maxTile, TileSet used, int letterCount, std::mt19937& random);

// Uniform integer in 0..k.
int draw(std::mt19937& random, int k);

// How far the columns of the tile field move for a window width: d, 2d and 3d + k for
// the second, third and fourth tile of a row whose first tile is showing. Entry n is the
// shift of tile n; words of six letters or fewer are never spread.
std::array<int, 21> spreadShifts(
    int windowWidth, int letterCount, const std::array<bool, 21>& visible);

// The narrowest window that holds the tile field at its design places.
constexpr int DesignFieldWidth = 1009;

// How far the tiles move when dealt: the spread of long words, and on a window narrower
// than the design field the same spread for every word and every row, so that no column is
// left beyond the window's edge.
std::array<int, 21> fieldShifts(
    int windowWidth, int letterCount, const std::array<bool, 21>& visible);

// The Lefts of the showing tiles kept wholly inside a window of this width: a tile that
// sticks out stops `margin` pixels from the right edge, and none starts left of 0. Tiles
// that fit keep their places.
std::array<int, 21> keepTilesInside(const std::array<int, 21>& left,
    const std::array<int, 21>& width, const std::array<bool, 21>& visible, int windowWidth,
    int margin = 5);

// The Lefts of the showing tiles with no two of a row (tiles 1-4, 5-8, ... 17-20) closer
// than `gap`: wide tiles (syllables) would otherwise lie on top of each other. A tile too
// close to the one on its left moves right; a row then sticking out moves back left as far
// as it must, none left of 0. Rows whose tiles lie apart keep their places.
std::array<int, 21> separateTilesInRows(const std::array<int, 21>& left,
    const std::array<int, 21>& width, const std::array<bool, 21>& visible, int windowWidth,
    int gap = 8, int margin = 5);

// The Tops of the showing tiles lowered where the highest ink of their caption (`inkTop`
// pixels below the tile's top) would lie above the board's top edge, hidden under the menu:
// the design lets the top row reach under it, which cut the marks of Ż, Ó and Ć. The ink
// keeps `margin` pixels clear of the edge; tiles whose ink shows keep their places.
std::array<int, 21> keepInkOnBoard(const std::array<int, 21>& top,
    const std::array<int, 21>& inkTop, const std::array<bool, 21>& visible, int margin = 1);

// Where a tile let go by the mouse stays: where it was let go, unless it lies wholly or
// mostly (more than half its area) outside the board, where it could not be taken again;
// then at the nearest place wholly on the board.
QPoint dropInside(const QRect& tile, const QRect& board);

} // namespace rules
