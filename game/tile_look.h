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

enum class DragColour { Black, Green, Blue, Maroon, Red };

// The colour of a tile under the mouse for each colour button (the colours are given as
// blue-green-red values, as the buttons were first described).
QColor dragColour(DragColour choice);

// Whether a word of `letterCount` letters may be skipped at skip level `level`.
bool skipAllowed(int letterCount, int level);

} // namespace rules
