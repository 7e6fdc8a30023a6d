#pragma once
// A child's settings: the settings window's state as one value the store keeps, and back.
// Every option of the window is a check box, a radio button or a line (the skip level,
// the folder), found by its name; an option added to the window later is saved without a
// change here, and a state saved before it existed leaves it at its default.

#include <QByteArray>
#include <QString>

class TFParametry;

namespace children {

QByteArray settingsState(const TFParametry& settings);

// Sets the window to the defaults, then to the saved state. Returns the saved folder when
// it has gone (the window then keeps the default folder), else an empty string.
QString restoreSettingsState(TFParametry& settings, const QByteArray& state);

} // namespace children
