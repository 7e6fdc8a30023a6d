#pragma once
// Plain Polish words without the locale library: the order of picture names in the
// catalogue (names of plain Polish letters and dots sort by their letters alone), and their
// small and capital letters.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace rules {

// A key that orders such names (bytes compared in turn, a shorter key first) exactly as a
// Polish collation that ignores case does: ą after a, ł after l, ż last, a dot before any
// letter. Empty when the name holds anything else (a digit, a space, a foreign or
// decomposed accent...): such a folder is sorted by the full collation.
std::optional<QByteArray> polishNameKey(QStringView name);

// The text in small letters (or in capitals), exactly as the Polish locale writes it, when
// it holds nothing but ASCII and the Polish alphabet's own letters; empty otherwise, for
// the locale to case.
std::optional<QString> plainPolishCase(QStringView text, bool capitals);

} // namespace rules
