#pragma once
// What the workshop may do to the files of a picture folder, as plain decisions: which file
// is a word's picture and which its recording (by the names on disk, whatever their case or
// composition), which recordings are the game's own effect sounds, whether a picture may be
// removed, and whether the desktop's trash took a file where it should.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace workshop {

// A picture the game plays: a name ending in ".jpg" in any case ("Kot.JPG", "kot.Jpg").
bool isPlayedPictureName(const QByteArray& fileName);
// A picture the workshop lists: the game's, and JPEG files named ".jpeg" (which the game
// passes over until they are renamed).
bool isListedPictureName(const QByteArray& fileName);
// The word of a listed picture: its name less the extension, bytes as on disk.
QByteArray wordOfPictureName(const QByteArray& fileName);
// The recording the game plays with a picture: its word as on disk, then ".wav".
QByteArray recordingNameOf(const QByteArray& pictureName);
// The picture's name under a new word: the extension stays where the game plays it,
// anything else becomes ".jpg" (so that the game plays the picture from then on).
QByteArray renamedPictureName(const QByteArray& pictureName, const QByteArray& newWord);

// True when a word's recording is one of the effect sounds the game plays (the applause,
// the wrong buzz, the snap): recording it would replace the effect, removing it would take
// the effect away. Both are absolute paths with links resolved; an empty path matches
// nothing.
bool isEffectSound(const QString& recordingPath, const QStringList& effectPaths);

// The workshop never removes the last picture the game plays: the game would be left with
// nothing to show. A picture the game does not play may always go.
bool mayRemovePicture(int playedPictures, bool pictureIsPlayed);

// Whether a file moved to the trash landed in a trash folder ("<trash>/files/<name>", the
// trash named "Trash" or ".Trash…") and not in the working folder, where a trash that could
// not be established puts it.
bool landedInTrash(const QString& pathInTrash, const QString& workingFolder);

// What removing a file does after trying the trash. Qt's trash is tried only when the
// user's trash folders exist (or could be made): without them it writes into the working
// folder. A file that landed elsewhere is put back first; whenever the trash did not take
// the file, the parent is asked before it is deleted for good.
enum class RemovalStep { Done, AskToDelete, PutBackThenAsk };
RemovalStep removalStep(bool trashFoldersReady, bool trashed, bool landed);

} // namespace workshop
