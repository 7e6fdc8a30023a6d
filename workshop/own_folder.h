#pragma once
// A picture folder of the parent's own, started from a folder the workshop cannot change
// (the pictures installed with the game): a new folder in the user's pictures folder,
// with copies of the pictures the game plays, their recordings and the folder's own notes.

#include <QString>

#include <functional>

namespace workshop {

// Where the own folder goes: "<pictures>/Klockomania", or "Klockomania 2", 3, … when the
// name is taken; `taken` says whether a path is in use (a file, or a folder not empty).
QString ownFolderPlace(
    const QString& picturesFolder, const std::function<bool(const QString&)>& taken);

// True for an own folder made at an earlier start that still holds pictures the game plays
// and can be changed: the workshop takes it again rather than copying anew.
bool isUsableOwnFolder(const QString& folder);

// Makes `to` and copies into it the pictures the game plays from `from`, with their
// recordings, the word splits and the licence. Returns an empty string on success (and
// the number of pictures copied), else a Polish message; nothing already there is replaced.
QString makeOwnFolder(const QString& from, const QString& to, int* pictures = nullptr);

} // namespace workshop
