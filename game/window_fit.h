#pragma once
// Fitting the game window, its band and its button row to the screen: plain arithmetic
// on the screen size, so that every screen can be checked without a window.

#include <QRect>
#include <QSize>

namespace rules {

// Window Left, Top, Width, Height (Height includes the menu bar) for a screen.
QRect fitWindowToScreen(int screenWidth, int screenHeight);

// The band's four lines as (left, top, width, height) each.
struct BandLines {
    QRect top; // lg
    QRect bottom; // ld
    QRect left; // ll
    QRect right; // lp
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

// The one factor the whole game window is drawn at. Where the window the rules above give
// fits the available area (under a title bar of `titleBar` pixels), the factor is 1 and the
// window is exactly that one. Where it does not (a screen lower than the window's least
// height, or a desktop scaled so far that too few pixels are left), the window keeps its
// layout and shrinks as one, up to the available area's top, so every control stays on the
// screen. The menu bar keeps the desktop's menu font: only the area under it shrinks.
// Sizes are in the desktop's device-independent pixels.
struct ScaledWindow {
    double factor = 1.0;
    QRect window; // as fitWindowToScreen: left, top, width, height with the menu bar
};
ScaledWindow scaleWindowToScreen(QSize screen, const QRect& available, int titleBar, int menuBar);

} // namespace rules
