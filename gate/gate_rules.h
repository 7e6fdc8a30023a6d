#pragma once
// The plain decisions behind the adults' gate and kiosk mode: how far a held button has
// come, when a quiet kiosk goes back to "Kto gra?", and how the defaults file's values read.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace gate {

// How long the adult holds the button.
constexpr qint64 kHoldMs = 3000;

// The ring's share, 0 to 1, after the button was held `heldMs` milliseconds.
double holdProgress(qint64 heldMs);

// Whether a kiosk left alone since `lastInputMs` goes back to the chooser at `nowMs`;
// an idle time of 0 (or less) never does.
bool idleExpired(qint64 lastInputMs, qint64 nowMs, int idleSeconds);

// A yes/no value as an administrator may write it ("true", "tak", "1", "off"…); none
// for anything else, so that a typo leaves the default in force.
std::optional<bool> readFlag(const QString& text);

// An idle time in seconds from its text: a whole number from 0 to one day; none otherwise.
std::optional<int> readIdleSeconds(const QString& text);

// A new child's settings as the store keeps them, from the recommended options (a settings
// control's name and its value): yes/no words become switches, the rest (numbers too) stay
// text.
QByteArray newChildState(const QList<QPair<QString, QString>>& options);

} // namespace gate
