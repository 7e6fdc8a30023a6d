#pragma once
// Fitting the game window, its band and its button row to the screen: plain arithmetic
// on the screen size, so that every screen can be checked without a window.

#include <QRect>

namespace rules {

// Window Left, Top, Width, Height (Height includes the menu bar) for a screen.
QRect fitWindowToScreen(int screenWidth, int screenHeight);

// The band's four lines as (left, top, width, height) each.
struct BandLines {
    QRect top;     // lg
    QRect bottom;  // ld
    QRect left;    // ll
    QRect right;   // lp
};

// Moves and heightens the design band once for the window width on this screen.
BandLines placeBand(const BandLines& design, int windowWidth, int screenHeight);

// The bottom row of buttons, right to left: next picture, shuffle, say, show, skip; the
// shift-left button alone at the band's left edge. Widths are the design widths.
struct ButtonRow {
    QRect dalej, mieszaj, graj, podpowiedz, pomin, shiftLeft;
};

ButtonRow placeButtonRow(const ButtonRow& design, int windowWidth, int windowHeight,
                         int bandBottomTop, int bandLeft, int screenHeight);

} // namespace rules
