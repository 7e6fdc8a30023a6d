#pragma once
// What a screen reader and a keyboard meet in the game window: the Polish names of its
// controls, the names and descriptions of the tiles, and Return pressing a focused button.

#include <QColor>
#include <QPalette>
#include <QString>

class QPainter;
class QRect;
class QWidget;
class TFOperacje;

namespace a11y {

// Names (what a control does) and descriptions for the game window's controls. The
// picture is only "Obrazek": a name that held its word would give the answer away.
void nameGameControls(TFOperacje& window);

// A tile reads as its letter and where it lies: " k " first on the band is "litera k, na
// taśmie, miejsce 1". `bandPlace` counts band tiles from the left (1 for the first), 0 for
// a tile off the band; `wrongWord` for a tile of a full band that reads wrong.
QString tileName(const QString& caption, int bandPlace, bool wrongWord = false);
// The solved word, shown whole in place of the tiles.
QString solvedWordName(const QString& word);
// What a screen reader says when a typed letter has no tile left to send.
QString missingLetterText(const QString& typed);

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

// After a dialog the game window is active again; a focus the menu bar kept (it takes the
// focus while it is used with Alt) goes back to the control that had it before, or away.
void keepFocusOffMenuBar(TFOperacje& window);

} // namespace a11y
