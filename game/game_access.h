#pragma once
// What a screen reader and a keyboard meet in the game window: the Polish names of its
// controls and the names and descriptions of the tiles.

#include "widgets/accessibility.h"

#include <QString>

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

// After a dialog the game window is active again; a focus the menu bar kept (it takes the
// focus while it is used with Alt) goes back to the control that had it before, or away.
void keepFocusOffMenuBar(TFOperacje& window);

} // namespace a11y
