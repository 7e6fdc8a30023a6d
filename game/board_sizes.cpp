#include "game/board_sizes.h"

#include <algorithm>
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

QList<QRect> grownRow(QList<QRect> row, int minSide, const QRect& within)
{
    for (QRect& r : row) {
        const int w = std::max(r.width(), minSide);
        const int h = std::max(r.height(), minSide);
        const int middle = r.x() + r.width() / 2;
        r = QRect(middle - w / 2, r.bottom() - h + 1, w, h);
    }
    // Apart, left to right; then back from the right edge, right to left; a row wider than
    // the room keeps its left end in it.
    for (qsizetype i = 1; i < row.size(); ++i)
        if (row[i].left() <= row[i - 1].right())
            row[i].moveLeft(row[i - 1].right() + 1);
    int limit = within.right();
    for (qsizetype i = row.size() - 1; i >= 0; --i) {
        if (row[i].right() > limit)
            row[i].moveRight(limit);
        limit = row[i].left() - 1;
    }
    int floor = within.left();
    for (QRect& r : row) {
        if (r.left() < floor)
            r.moveLeft(floor);
        floor = r.right() + 1;
        if (r.bottom() > within.bottom())
            r.moveBottom(within.bottom());
        if (r.top() < within.top())
            r.moveTop(within.top());
    }
    return row;
}

} // namespace rules
