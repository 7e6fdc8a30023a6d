#pragma once
// Shrinking a window laid out in absolute places as one: every place, size and font below
// the root by the same factor, so that the layout is the design's, only smaller.

#include <QFont>

#include <functional>

class QWidget;

// A length at the factor; a length of at least one pixel (a line) stays visible.
int scaledLength(int length, double factor);
QFont scaledFont(QFont font, double factor);

// Scales the places and sizes of every widget below `root`, the font of `root` and every
// font set below it (the others follow by inheritance). `keepFont` names widgets whose own
// font stays as it is.
void scaleWidgetTree(
    QWidget* root, double factor, const std::function<bool(const QWidget*)>& keepFont = {});
