#pragma once
// Board mode: sizes a finger can hit on a classroom board, a monitor or a tablet, from the
// screen's physical resolution. A tile takes a touch within a centimetre around it; every
// control is at least two centimetres on the screen.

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

} // namespace rules
