#pragma once
// Copying a long recording in chunks, for the player's worker thread. Between chunks the
// copy asks whether it is still wanted (a newer request makes it stale) and checks that
// the source is still the file it opened, so a recording removed or replaced mid-way is
// never passed off as whole.

#include <QString>

#include <functional>

enum class CopyOutcome {
    Whole, // `part` holds every byte of the source
    Failed, // the source vanished or changed, or `part` could not be written
    Stale, // no longer wanted
};

// Copies `source` (a regular file of at most `maxBytes`) into a new file `part`, replacing
// whatever lies under that name. Anything but Whole leaves no `part` behind.
CopyOutcome copyInChunks(const QString& source, const QString& part, qint64 maxBytes,
    const std::function<bool()>& stillWanted);
