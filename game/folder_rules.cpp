/*
 * Decides from names, paths and flags alone; no file is opened, moved or deleted here. The name
 * functions all rest on one test of the extension, so a picture's word, its recording and its new
 * name agree on what counts as a picture. The removal functions only answer, and acting on the
 * answer is the caller's part.
 */
#include "game/folder_rules.h"

#include <QDir>
#include <QFileInfo>

namespace workshop {

namespace {

bool endsWithCaseless(const QByteArray& name, const char* extension)
{
    const QByteArray ext(extension);
    // A name that is only the extension has no word and fails; `extension` must be lower case,
    // since only the name is lowered.
    return name.size() > ext.size() && name.right(ext.size()).toLower() == ext;
}

} // namespace

bool isPlayedPictureName(const QByteArray& fileName)
{
    return endsWithCaseless(fileName, ".jpg");
}

bool isListedPictureName(const QByteArray& fileName)
{
    return isPlayedPictureName(fileName) || endsWithCaseless(fileName, ".jpeg");
}

QByteArray wordOfPictureName(const QByteArray& fileName)
{
    if (endsWithCaseless(fileName, ".jpeg"))
        return fileName.left(fileName.size() - 5);
    if (isPlayedPictureName(fileName))
        return fileName.left(fileName.size() - 4);
    // A name that is not listed gives an empty word, and recordingNameOf then gives a bare ".wav".
    return {};
}

QByteArray recordingNameOf(const QByteArray& pictureName)
{
    return wordOfPictureName(pictureName) + ".wav";
}

QByteArray renamedPictureName(const QByteArray& pictureName, const QByteArray& newWord)
{
    // With the new word "pies", "Kot.JPG" becomes "pies.JPG" and "kot.jpeg" becomes "pies.jpg".
    return newWord + (isPlayedPictureName(pictureName) ? pictureName.right(4) : ".jpg");
}

bool isEffectSound(const QString& recordingPath, const QStringList& effectPaths)
{
    if (recordingPath.isEmpty())
        return false;
    const QString path = QDir::cleanPath(recordingPath);
    for (const QString& effect : effectPaths)
        if (!effect.isEmpty() && QDir::cleanPath(effect) == path)
            return true;
    return false;
}

bool mayRemovePicture(int playedPictures, bool pictureIsPlayed)
{
    // The count includes the picture about to go, so 1 means that it is the last.
    return !pictureIsPlayed || playedPictures > 1;
}

bool landedInTrash(const QString& pathInTrash, const QString& workingFolder)
{
    if (pathInTrash.isEmpty() || QDir::isRelativePath(pathInTrash))
        return false;
    // For "/media/d/.Trash/1000/files/kot.jpg", `files` is the "files" folder, `trash` is "1000"
    // and `above` is ".Trash".
    const QFileInfo file(QDir::cleanPath(pathInTrash));
    const QFileInfo files(file.absolutePath());
    const QFileInfo trash(files.absolutePath());
    if (files.fileName() != QStringLiteral("files"))
        return false;
    // ".Trash-1000" at a disk's top, or "<uid>" inside its ".Trash".
    const QString trashName = trash.fileName();
    const QString above = QFileInfo(trash.absolutePath()).fileName();
    if (trashName != QStringLiteral("Trash") && !trashName.startsWith(QStringLiteral(".Trash"))
        && above != QStringLiteral(".Trash"))
        return false;
    return workingFolder.isEmpty()
        || QDir::cleanPath(trash.absoluteFilePath()) != QDir::cleanPath(workingFolder);
}

RemovalStep removalStep(bool trashFoldersReady, bool trashed, bool landed)
{
    if (!trashFoldersReady || !trashed)
        return RemovalStep::AskToDelete;
    return landed ? RemovalStep::Done : RemovalStep::PutBackThenAsk;
}

} // namespace workshop
