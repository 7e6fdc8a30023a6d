/*
 * Works out the scale and the place that keep a dialog on the screen, as plain arithmetic on sizes
 * and rectangles.
 */
#include "widgets/dialog_fit.h"

#include <algorithm>

namespace rules {

double dialogFactor(QSize design, const QRect& available, int titleBar, double atMost)
{
    if (design.width() <= 0 || design.height() <= 0)
        return std::clamp(atMost, 0.1, 1.0);
    const double byWidth = double(available.width()) / design.width();
    const double byHeight = double(available.height() - titleBar) / design.height();
    // The tightest limit wins: an 800x600 design on 1024x500 under a 20-pixel title bar gives 480
    // / 600 = 0.8. Below 0.1 the floor wins over fitting.
    return std::clamp(std::min({atMost, byWidth, byHeight, 1.0}), 0.1, 1.0);
}

QRect keptOnArea(const QRect& window, const QRect& available, int titleBar)
{
    const int right = available.x() + available.width();
    const int bottom = available.y() + available.height();
    int x = std::min(window.x(), right - window.width());
    int y = std::min(window.y(), bottom - window.height() - titleBar);
    // Left and top are applied last, so they win when the window is larger than the area.
    x = std::max(x, available.x());
    y = std::max(y, available.y());
    return QRect(QPoint(x, y), window.size());
}

} // namespace rules
