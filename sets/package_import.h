#pragma once
// Taking in a shared set with the parent watching: each clash asked through the platform's
// question, the outcome told in one message.

#include "sets/set_archive.h"

class QWidget;

namespace sets {

// Imports `package` into `folder`, asking about every file whose name is taken and telling
// what came in, what was left out and why.
ImportResult importPackageAsking(QWidget* parent, const QString& package, const QString& folder);

// A package opened from the file manager: into the game's picture folder when it can be
// written, else into a folder the parent chooses. Empty when nothing was imported, else
// the folder it went to.
QString openPackageFromDesktop(QWidget* parent, const QString& package, const QString& gameFolder);

} // namespace sets
