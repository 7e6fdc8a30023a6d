#pragma once
// Where the written word goes under the picture.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace rules {

// The word label's top-left: centred under the picture's shown width, just below the box
// for a portrait picture, a third of the label's height below the picture's shown bottom
// for a landscape one; never left of x = 10. With no picture yet, centred under the box.
QPoint wordUnderPicture(const QRect& box, const QSize& picture, const QSize& label);

// The word label's top-left kept off the band: where the label at `place` would touch the
// band's top line (`bandTop`, a line across the band's width), it moves up to stand `gap`
// pixels above it, but not above `ceiling`. Elsewhere the place stays.
QPoint wordOffBand(QPoint place, const QSize& label, const QRect& bandTop, int ceiling, int gap);

// The blanks the written hint stands behind in the window title.
QString hintIndent();
// Whether the written hint is in the window title: the title holds the word behind the
// indent while it is shown, and nothing or the picture count (in any language) otherwise.
bool hintInTitle(const QString& title);

} // namespace rules
