#pragma once
// Fonts given by pixel height, as the forms define them. Where the named face is missing
// here, metric-compatible faces from Debian stand in.

#include <QString>

class QWidget;

void setPixelFont(QWidget* w, int px, bool bold,
                  const QString& family = QStringLiteral("MS Sans Serif"));
