#pragma once
// The band under the picture: which tiles lie on it, reading it, and tidying it.

#include <QList>

namespace rules {

struct Band {
    int left, right, top, bottom;   // ll.Left, lp.Left, lg.Top, ld.Top
    int middle() const { return top + (bottom - top) / 2; }
    // Edges count as inside.
    bool contains(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
};

struct TileBox {
    int number;   // 1..20
    int left;
    int width;
};

// The tile with the smallest Left; ties go to the lower tile number. -1 for none.
int leftmostTile(const QList<TileBox>& tiles);

// How far the shift-left command moves the band tiles: half the distance between the
// leftmost tile's Left plus a third of its width and the band's left line.
int shiftLeftStep(const TileBox& leftmost, int bandLeft);

// Closing the widest gap between neighbouring band tiles (measured between left edges):
// returns the tile numbers to move and by how much (0 when nothing moves).
struct GapMove {
    QList<int> tiles;
    int by = 0;
};
GapMove closeWidestGap(QList<TileBox> tiles);

} // namespace rules
