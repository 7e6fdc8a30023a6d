#pragma once
// The game window appears with its first picture: shown when the picture prepared for it
// is decoded, or after a short grace for a slow one (the picture then follows). Nothing
// waits: both are events.

class PictureBox;
class QWidget;

// Grace before the window is shown without its picture.
constexpr int kFirstPictureGraceMs = 300;

void showWithFirstPicture(QWidget* window, PictureBox* box, int graceMs = kFirstPictureGraceMs);
