#pragma once
// The one way the program starts, used by main() and by every test that builds the game:
// the process-wide switches first, then the three windows in their fixed order.

class TFOperacje;

namespace startup {

// Switches that hold for the whole process (the style that makes hints appear at once, Qt's
// Polish translations). Safe to call more than once.
void setProcessSwitches();

// Creates the game window, then the settings window (which writes its defaults into the
// game window), then the about window; both are owned by the game window. Nothing is shown.
TFOperacje* createWindows();

} // namespace startup
