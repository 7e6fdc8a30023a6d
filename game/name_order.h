#pragma once
// The order of picture names in the catalogue without loading the collation library for
// the usual folder: names of plain Polish letters and dots sort by their letters alone.

#include <QByteArray>
#include <QStringView>

#include <optional>

namespace rules {

// A key that orders such names (bytes compared in turn, a shorter key first) exactly as a
// Polish collation that ignores case does: ą after a, ł after l, ż last, a dot before any
// letter. Empty when the name holds anything else (a digit, a space, a foreign or
// decomposed accent...): such a folder is sorted by the full collation.
std::optional<QByteArray> polishNameKey(QStringView name);

} // namespace rules
