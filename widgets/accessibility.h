#pragma once
// What a screen reader and a keyboard meet in every window: announcements, decorative
// children, Return pressing a focused button, and colours that stay readable.

#include <QColor>
#include <QPalette>
#include <QString>

class QPainter;
class QRect;
class QWidget;

namespace a11y {

// Says `text` through a screen reader without moving the focus: a notification on the
// board, shown anew for each text (a screen reader speaks a notification as it shows).
// For a change of the focused object, whose new name a screen reader may not say.
void announce(QWidget* board, const QString& text);
bool isAnnouncer(const QWidget* widget);

// Children that only draw (the band's lines) are left out of the accessible tree.
void markDecorative(QWidget* widget);
bool isDecorative(const QWidget* widget);

// Return and Enter press a focused push or tool button of `window`, as Space does: a main
// window has no default button to take them, and the dialogs' buttons are not default
// buttons (Return in a field must not close a window).
void pressButtonsWithReturn(QWidget* window);

// The game window's own light palette: black tiles must stay readable on a dark desktop
// theme, so the board does not take the desktop's colours.
QPalette gamePalette();
// The written word under the picture: grey, set apart from the black tiles, yet above
// 4.5:1 against the board.
QColor hintTextColour();

// The contrast ratio of two colours as WCAG defines it (1 to 21).
double contrastRatio(const QColor& a, const QColor& b);

// `wanted`, or the nearest colour of its hue that reads on `background` at 4.5:1 or more
// (lighter on a dark background, darker on a light one).
QColor readableOn(const QColor& wanted, const QColor& background);

// The colour of the keyboard focus mark on a window of this palette: dark on a light
// window, light on a dark one, 3:1 or more against the window and its buttons.
QColor focusMarkColour(const QPalette& palette);
// The focus mark: a frame of 2 px or more just inside `rect`.
void drawFocusMark(QPainter* painter, const QRect& rect, const QPalette& palette);
constexpr int kFocusMarkWidth = 2;

} // namespace a11y
