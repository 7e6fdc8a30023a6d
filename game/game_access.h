#pragma once
// What a screen reader and a keyboard meet in the game window: the Polish names of its
// controls, the names and descriptions of the tiles, and Return pressing a focused button.

#include <QColor>
#include <QPalette>
#include <QString>

class QWidget;
class TFOperacje;

namespace a11y {

// Names (what a control does) and descriptions for the game window's controls. The
// picture is only "Obrazek": a name that held its word would give the answer away.
void nameGameControls(TFOperacje& window);

// A tile reads as its letter: " k " is "litera k".
QString tileName(const QString& caption);
// Whether the tile lies on the band, and where: `bandPlace` counts band tiles from the
// left (1 for the first), 0 for a tile off the band.
QString tileDescription(int bandPlace);

// Children that only draw (the band's lines) are left out of the accessible tree.
void markDecorative(QWidget* widget);
bool isDecorative(const QWidget* widget);

// Return and Enter press a focused push button of `window`, as Space does; a main
// window has no default button to take them.
void pressButtonsWithReturn(QWidget* window);

// The game window's own light palette: black tiles must stay readable on a dark desktop
// theme, so the board does not take the desktop's colours.
QPalette gamePalette();
// The written word under the picture: grey, set apart from the black tiles, yet above
// 4.5:1 against the board.
QColor hintTextColour();

// The contrast ratio of two colours as WCAG defines it (1 to 21).
double contrastRatio(const QColor& a, const QColor& b);

} // namespace a11y
