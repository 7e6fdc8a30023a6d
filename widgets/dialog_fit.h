#pragma once
// Fitting a dialog (the settings, the workshop) to the screen as the game window is: its
// design where that fits the available area, else the same layout drawn smaller by one
// factor; and its place moved as little as needed to lie wholly on the area.

#include <QRect>
#include <QSize>

namespace rules {

// The factor a dialog of `design` size is drawn at so that it fits `available` under a
// title bar of `titleBar` pixels: never above `atMost` (the game window's own factor, which
// the dialog follows) nor above 1.
double dialogFactor(QSize design, const QRect& available, int titleBar, double atMost = 1.0);

// `window` (its frame's content, below a title bar) moved as little as needed to lie within
// `available`; a window larger than the area keeps its top-left corner on it.
QRect keptOnArea(const QRect& window, const QRect& available, int titleBar);

} // namespace rules
