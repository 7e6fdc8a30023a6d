/*
 * Computes where the written word stands from the rectangles it is given, and recognises the word
 * in the window title by its indent. wordUnderPicture gives a place and wordOffBand can lift a
 * place clear of the band; neither keeps any state.
 */
#include "game/hint_placement.h"

#include <algorithm>
#include <cmath>

namespace rules {

QPoint wordUnderPicture(const QRect& box, const QSize& picture, const QSize& label)
{
    const int iw = box.width(), ih = box.height();
    int left, top;
    if (picture.width() <= 0 || picture.height() <= 0) {
        left = iw / 2 + box.left() - label.width() / 2;
        top = box.top() + ih;
    } else {
        const double r = double(picture.width()) / double(picture.height());
        // nearbyint rounds halves to even under the default rounding mode
        if (r < 1) {
            // The centre is counted from the box's left edge: a 300 by 600 picture in a box 300
            // high shows 150 wide, so the word centres 75 pixels in.
            const int shownWidth = static_cast<int>(std::nearbyint(ih * r));
            left = shownWidth / 2 + box.left() - label.width() / 2;
            top = box.top() + ih;
        } else {
            const int shownHeight = static_cast<int>(std::nearbyint(iw / r));
            top = box.top() + shownHeight + label.height() / 3;
            left = iw / 2 + box.left() - label.width() / 2;
        }
    }
    if (left < 10)
        left = 10;
    return QPoint(left, top);
}

QPoint wordOffBand(QPoint place, const QSize& label, const QRect& bandTop, int ceiling, int gap)
{
    const QRect word(place, label);
    const bool across = word.left() <= bandTop.right() && bandTop.left() <= word.right();
    if (!across || word.bottom() + gap < bandTop.top())
        return place;
    // With the band at 400, a gap of 4 and a label 30 high, the top is 366 and the last row 395,
    // so a second call moves nothing.
    return {place.x(), std::max(ceiling, bandTop.top() - gap - label.height())};
}

QString hintIndent()
{
    return QString(17, QLatin1Char(' '));
}

bool hintInTitle(const QString& title)
{
    // The indent alone, with no word behind it, does not count.
    return title.size() > hintIndent().size() && title.startsWith(hintIndent());
}

} // namespace rules
