#include "widgets/window_scale.h"

#include <QAbstractButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

int scaledLength(int length, double factor)
{
    const int s = int(std::lround(length * factor));
    return length > 0 ? std::max(1, s) : s;
}

QFont scaledFont(QFont font, double factor)
{
    // Pixel sizes are whole: rounded down, so that a caption never outgrows its control.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * factor))));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(std::max(1.0, font.pointSizeF() * factor));
    return font;
}

namespace {

void scalePlaces(QWidget* parent, double factor)
{
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        const QRect g = w->geometry();
        // Edges are scaled rather than sizes, so that neighbours that touched still touch.
        const int left = scaledLength(g.x(), factor);
        const int top = scaledLength(g.y(), factor);
        const int width = scaledLength(g.x() + g.width(), factor) - left;
        const int height = scaledLength(g.y() + g.height(), factor) - top;
        w->setGeometry(left, top, g.width() > 0 ? std::max(1, width) : 0,
            g.height() > 0 ? std::max(1, height) : 0);
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->icon().isNull())
            b->setIconSize(b->iconSize() * factor);
        scalePlaces(w, factor);
    }
}

} // namespace

void scaleWidgetTree(
    QWidget* root, double factor, const std::function<bool(const QWidget*)>& keepFont)
{
    if (factor >= 1.0)
        return;
    // The fonts are read before any is changed: a child's font must not be scaled again
    // through its parent's.
    QList<QPair<QWidget*, QFont>> fonts;
    QList<QWidget*> all {root};
    for (QWidget* w : root->findChildren<QWidget*>())
        if (w->window() == root->window()) // not the contents of a child window
            all.append(w);
    // The root's font is scaled even when it is the desktop's, for the children that
    // inherit it.
    for (QWidget* w : all)
        if ((w == root || w->testAttribute(Qt::WA_SetFont)) && !(keepFont && keepFont(w)))
            fonts.append({w, w->font()});
    for (auto& [w, font] : fonts) {
        QFont f = scaledFont(font, factor);
        f.setResolveMask(QFont::AllPropertiesResolved);
        w->setFont(f);
    }
    scalePlaces(root, factor);
}
