#pragma once
// The workshop's changes to the picture folder. Nothing is ever lost: files are written
// whole or not at all, renames never replace a file, and removals go to the desktop's
// trash. Every function returns an empty string on success, else a Polish message for
// the parent; on failure the folder is left as it was.

#include <QByteArray>
#include <QString>

namespace workshop {

QString picturePath(const QString& folder, const QByteArray& word);
QString recordingPath(const QString& folder, const QByteArray& word);

// Writes `bytes` to a temporary file beside `path`, then renames it into place.
QString writeWholeFile(const QString& path, const QByteArray& bytes);

// Renames a word's picture and, when there is one, its recording.
QString renameWord(const QString& folder, const QByteArray& oldWord, const QByteArray& newWord);

// Moves a word's picture and recording to the trash.
QString removeWord(const QString& folder, const QByteArray& word);

} // namespace workshop
