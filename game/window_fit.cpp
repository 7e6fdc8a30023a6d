/*
 * Turns screen measures into rectangles for the game window, its band and its buttons.
 * scaleWindowToScreen starts from fitWindowToScreen's window and shrinks it only where the
 * available area is too small. placeBand and placeButtonRow return moved copies of design
 * rectangles; the row needs the band's bottom and left positions, so those must be settled first.
 */
#include "game/window_fit.h"

#include <algorithm>
#include <cmath>

namespace rules {

QRect fitWindowToScreen(int sw, int sh)
{
    const int top = sh < 800 ? 10 : 40;
    const int t = (sw / 3) * 2;
    // trunc(sw * 0.015) in integers, exact for every width
    const int width = t > 1024 ? t : sw - (3 * sw) / 200;
    int left = sw / 2 - width / 2 - 5;
    if (sw <= 1024)
        left = 1;
    int h = (sh / 3) * 2;
    if (sh > 959)
        h += 30;
    // A 768-high screen gives 512 here, so the 690 floor applies and scaleWindowToScreen may have
    // to shrink the result.
    const int height = h > 690 ? h : 690;
    return QRect(left, top, width, height);
}

BandLines placeBand(const BandLines& design, int windowWidth, int sh)
{
    BandLines b = design;
    const int d = sh < 800 ? 3 : 10;
    // The left line leads: the others copy its new top, then its doubled height, so the order
    // matters. Running this on its own result would double the height again.
    b.left.moveTop(b.left.top() + d);
    b.right.moveTop(b.left.top());
    b.top.moveTop(b.left.top());
    b.left.setHeight(b.left.height() * 2);
    b.right.setHeight(b.left.height());
    b.top.setWidth(windowWidth - 2 * b.left.left());
    b.bottom.setWidth(b.top.width());
    b.bottom.moveTop(b.top.top() + b.left.height() - 1);
    // The top line is windowWidth - 2 * left wide, so this lands at windowWidth - left, mirroring
    // the left margin.
    b.right.moveLeft(b.top.width() + b.left.left());
    return b;
}

ButtonRow placeButtonRow(
    const ButtonRow& design, int w, int h, int bandBottomTop, int bandLeft, int sh)
{
    ButtonRow r = design;
    // trunc((h - ldTop) * 0.9) - 27, in integers; the difference is never negative here
    const int height = (9 * (h - bandBottomTop)) / 10 - 27;
    int top = h - (height + 27);
    if (sh < 800)
        top += 3;
    const auto place
        = [&](QRect& rect, int left) { rect = QRect(left, top, rect.width(), height); };
    // Each button reads the left edge of the one placed just before it, so these calls cannot be
    // reordered.
    place(r.dalej, w - (r.dalej.width() + 5));
    place(r.mieszaj, r.dalej.left() - r.mieszaj.width() - 3);
    place(r.graj, r.mieszaj.left() - r.graj.width() - 3);
    place(r.podpowiedz, r.graj.left() - r.podpowiedz.width() - 3);
    place(r.pomin, r.podpowiedz.left() - r.pomin.width() - 3);
    place(r.shiftLeft, bandLeft);
    return r;
}

ScaledWindow scaleWindowToScreen(QSize screen, const QRect& available, int titleBar, int menuBar)
{
    const QRect fitted = fitWindowToScreen(screen.width(), screen.height());
    const int availableRight = available.x() + available.width();
    const int availableBottom = available.y() + available.height();
    // A window above the available area (under a top panel) is put below it by the
    // window manager; it fits if it fits there.
    const int top = std::max(fitted.top(), available.y());
    const int left = std::max(fitted.left(), available.x());
    const bool fits = top + titleBar + fitted.height() <= availableBottom
        && left + fitted.width() <= availableRight;
    if (fits)
        return {1.0, fitted};
    const int board = fitted.height() - menuBar;
    const double byHeight
        = double(availableBottom - top - titleBar - menuBar) / double(std::max(1, board));
    const double byWidth = double(availableRight - left) / double(std::max(1, fitted.width()));
    // The tighter direction decides; the lower bound keeps the factor positive even when the bars
    // leave no room.
    const double factor = std::clamp(std::min(byHeight, byWidth), 0.1, 1.0);
    return {factor,
        QRect(left, top, int(std::floor(fitted.width() * factor)),
            menuBar + int(std::floor(board * factor)))};
}

} // namespace rules
