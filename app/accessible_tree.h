#pragma once
// How the program's windows appear to a screen reader where Qt's defaults fall short:
// hidden and decorative children of the game board are not exposed, the picture is a
// graphic, a tile is a button, and the about window's help link is a link that can be
// pressed.

namespace a11y {

// Installs the interfaces once for the process; later calls do nothing.
void installAccessibleTree();

} // namespace a11y
