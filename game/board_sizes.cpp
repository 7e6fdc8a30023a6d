#include "game/board_sizes.h"

#include <cmath>

namespace rules {

double pixelsPerCm(double physicalDpi, QSize pixels, QSizeF millimetres)
{
    // The screen's own measure, when the system knows it, is the better one: a board
    // driver often reports a fixed 96 dpi whatever the glass.
    if (pixels.width() > 0 && millimetres.width() >= 50)
        return pixels.width() / (millimetres.width() / 10.0);
    if (physicalDpi >= 20 && physicalDpi <= 1000)
        return physicalDpi / 2.54;
    return 96 / 2.54;
}

BoardSizes boardSizes(double pixelsPerCm)
{
    return {int(std::ceil(pixelsPerCm * 1.0)), int(std::ceil(pixelsPerCm * 2.0))};
}

} // namespace rules
