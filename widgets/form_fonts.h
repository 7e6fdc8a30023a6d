#pragma once
// Fonts given by pixel height, as the forms define them, and the two things every label of
// the game needs after a change of caption, font or colour. Where the named face is missing
// here, metric-compatible faces from Debian stand in.

#include <QString>

class QColor;
class QLabel;
class QWidget;

void setPixelFont(
    QWidget* w, int px, bool bold, const QString& family = QStringLiteral("MS Sans Serif"));

// A label takes the size of its caption in its font.
void fitToText(QLabel* label);

void setTextColour(QLabel* label, const QColor& colour);
