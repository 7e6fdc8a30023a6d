#pragma once
// The workshop's changes to the picture folder. Nothing is ever lost: files are written
// whole or not at all, renames never replace a file, and removals go to the desktop's
// trash (or, where there is none, are deleted only when the parent says so). Every function
// returns an empty string on success, else a Polish message for the parent; on failure the
// folder is left as it was.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace workshop {

// A name or path within a message, in Polish quotation marks.
QString quoted(const QString& s);

// The path of a new word's picture ("<word>.jpg").
QString picturePath(const QString& folder, const QByteArray& word);
// The path of a file of the folder, by its name as on disk.
QString pathIn(const QString& folder, const QByteArray& fileName);
// The recording the game plays with the picture of this name.
QString recordingPath(const QString& folder, const QByteArray& pictureName);

// Writes `bytes` to a temporary file beside `path`, then renames it into place.
QString writeWholeFile(const QString& path, const QByteArray& bytes);

// Renames a picture and, when there is one, its recording; a recording that is one of
// `effectPaths` stays where it is.
QString renameWord(const QString& folder, const QByteArray& pictureName, const QByteArray& newWord,
    const QStringList& effectPaths = {});

// Moves a picture and its recording (unless that is one of `effectPaths`) to the trash.
// Where the trash cannot take a file, `confirmDelete` is asked (with a Polish question)
// whether to delete it for good; without a yes nothing is deleted (and nothing reported).
QString removeWord(const QString& folder, const QByteArray& pictureName,
    const QStringList& effectPaths = {},
    const std::function<bool(const QString&)>& confirmDelete = {});

// The user's trash folders ("Trash/files" and "Trash/info" in the desktop's data folder),
// made when missing; false when they cannot be.
bool makeTrashFolders();

} // namespace workshop
