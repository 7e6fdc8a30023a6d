#pragma once
// Board mode: sizes a finger can hit on a classroom board, a monitor or a tablet, from the
// screen's physical resolution. A tile takes a touch within a centimetre around it; every
// control is at least two centimetres on the screen.

#include <QList>
#include <QRect>
#include <QSize>
#include <QSizeF>

namespace rules {

// Pixels per centimetre from the screen's physical dots per inch; a screen that reports
// nothing sensible (0, or a made-up 96 on a board) is taken from its size in millimetres
// where known, else at 96 dpi.
double pixelsPerCm(double physicalDpi, QSize pixels = {}, QSizeF millimetres = {});

struct BoardSizes {
    int tileMargin; // pixels around a tile that still take its touch
    int minControl; // the least side of any control, in pixels
};

BoardSizes boardSizes(double pixelsPerCm);

// A row of controls (left to right, standing on a common floor) with every side grown to at
// least `minSide`: each grows upwards from its bottom and sideways from its middle, then the
// row is pushed apart so that no two overlap, and back within `within` where it can be
// (its bottom first, where a taller menu bar left the board shorter).
QList<QRect> grownRow(QList<QRect> row, int minSide, const QRect& within);

} // namespace rules
