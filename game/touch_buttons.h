#pragma once
// Buttons that answer a finger as such: a touch on a button presses it, and lifting the
// finger on it clicks it, whatever other fingers do meanwhile (the toolkit would otherwise
// make mouse events of the first finger only).

class QWidget;

// Every button under `root` (and those added later are not covered: call it again).
void acceptTouchOnButtons(QWidget* root);
