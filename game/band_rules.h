#pragma once
// The band under the picture: which tiles lie on it, reading it, and tidying it.

#include <QByteArray>
#include <QList>
#include <QPoint>

#include <optional>

namespace rules {

struct Band {
    int left, right, top, bottom; // ll.Left, lp.Left, lg.Top, ld.Top
    int middle() const { return top + (bottom - top) / 2; }
    // Edges count as inside.
    bool contains(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
};

struct TileBox {
    int number; // 1..20
    int left;
    int width;
};

// The tile with the smallest Left; ties go to the lower tile number. -1 for none.
int leftmostTile(const QList<TileBox>& tiles);
// The tile read last: the largest Left, whatever the widths (on a full band the tiles
// overlap, and a wide tile may reach past the narrow one laid after it); ties go to the
// higher tile number, read after the lower one. -1 for none.
int rightmostTile(const QList<TileBox>& tiles);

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

// Where a tile sent to the band by a click or a key goes: `gap` right of the rightmost
// right edge among the tiles already on the band, or `gap` right of the band's left line
// when none is.
int nextFreeLeft(const QList<TileBox>& onBand, int bandLeft, int gap);

// The band after a tile is sent to it by a click or a key: the Lefts of the tiles already
// on it and of the new one (`added`), which comes last, right of them all. Where the next
// free place would take it past the band's right line, the band tiles close up, `gap`
// apart, from the first tile's place or else from the left line; where even that does not
// hold them all, they lie closer, overlapping by the same share, so that every word fits.
// `testX` is how far right of a tile's Left the band test looks, which must stay on the
// band too. Lefts stay in reading order (none equal where there is room for it).
QList<TileBox> layOnBand(
    const QList<TileBox>& onBand, TileBox added, int bandLeft, int bandRight, int gap, int testX);

// A tile lying on the band as it is read: its box and its caption.
struct BandTile {
    TileBox box;
    QByteArray caption; // UTF-8, with the blanks that pad it
};

// The word the band spells: the captions from the leftmost tile rightwards (ties to the
// lower tile number, as leftmostTile), the padding blanks dropped.
QByteArray readBand(const QList<BandTile>& tiles);

// What "<<<<" does to an unsolved band: slide every band tile left by `by` when the step
// is worth it (more than 5 pixels), otherwise close the widest gap.
struct ShiftLeft {
    bool closeGap = false;
    int by = 0;
};
ShiftLeft shiftLeftAction(const TileBox& leftmost, int bandLeft);

// "<<<<" on a solved band: the written word goes half the way to the band's left line.
int solvedWordLeft(int wordLeft, int bandLeft);

// Where the solved word is written: at the leftmost tile's Left (or where it stands when
// no tile is showing), on the band's middle line; when that would put the band's first
// test point to its right, one tile step further right.
QPoint solvedWordPlace(
    std::optional<int> leftmostLeft, int currentLeft, const Band& band, int tileMidX, int tileMidY);

// A band tile's place in reading order, 1 for the first: tiles further left come first, and
// of two at the same left the lower-numbered one.
int bandPlace(const QList<TileBox>& band, int number, int left);

} // namespace rules
