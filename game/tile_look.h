#pragma once
// How the settings shape the tiles: the letter sizes with their test-point offsets, the
// colour a tile takes under the mouse, and when a word is long enough to be skipped.

#include <QColor>

#include <optional>

namespace rules {

enum class LetterSize { Small, Medium, Big };

// Where a tile is tested against the band: this far right of and below its top-left.
struct TestPoint {
    int midY;
    int midX;
};

// A letter size as the settings window sets it when the size is changed there.
struct LetterSizeRow {
    int points;
    TestPoint offsets;
};
LetterSizeRow letterSizeRow(LetterSize size);

// The offsets the game window takes from the size buttons when it starts; they differ from
// the settings window's row for the big size, until the size is first changed there.
TestPoint startTestPoint(LetterSize size);

// The room a tile keeps above and below its caption's line, in pixels: where a letter's ink
// (`inkAbove` the baseline, `inkBelow` it, the furthest of all the letters) reaches beyond the
// font's ascent or descent, as the marks of Ż, Ó and Ć on a capital do, with a pixel more for
// the ink's soft edge; nothing where it stays within.
struct InkRoom {
    int top = 0;
    int bottom = 0;
};
InkRoom inkRoom(double ascent, double descent, double inkAbove, double inkBelow);

enum class DragColour { Black, Green, Blue, Maroon, Red };

// The colour of a tile under the mouse for each colour button (the colours are given as
// blue-green-red values, as the buttons were first described).
QColor dragColour(DragColour choice);

// Whether a word of `letterCount` letters may be skipped at skip level `level`.
bool skipAllowed(int letterCount, int level);

// Whether a press of the skip button at `nowMs` skips: not the second press of a double
// click, that is, not within the desktop's double-click interval after the last skip (the
// button is back at once for the next long word and would skip it too).
bool skipPressTaken(std::optional<qint64> lastSkipMs, qint64 nowMs, int doubleClickMs);

} // namespace rules
