#include "workshop/folder_changes.h"

#include "game/folder_rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace workshop {

namespace {

// The context this file's texts are translated in.
struct FolderChanges {
    Q_DECLARE_TR_FUNCTIONS(FolderChanges)
};

} // namespace

QString quoted(const QString& s)
{
    //: A name quoted inside a message, with the language's own quotation marks.
    return FolderChanges::tr("„%1”").arg(s);
}

namespace {

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// An action's failure, in the grammatical gender of its noun ("Zmiana … nie udała się",
// "Zapisanie … nie udało się").
enum class Gender { Feminine, Neuter };

QString failed(Gender g)
{
    //: Follows a feminine action noun: "Zmiana nazwy „kot” na „pies” nie udała się".
    return g == Gender::Feminine
        ? FolderChanges::tr("nie udała się")
        //: Follows a neuter action noun: "Zapisanie pliku … nie udało się".
        : FolderChanges::tr("nie udało się");
}

// Why a change in `folder` failed, as far as can be told from outside.
QString folderProblem(const QString& folder, const QString& action, Gender g)
{
    const QFileInfo dir(folder);
    if (!dir.isDir())
        return FolderChanges::tr("Katalog z obrazkami %1 już nie istnieje (może został usunięty "
                                 "albo odłączony). %2 %3; nic nie zostało zmienione.")
            .arg(quoted(QDir::toNativeSeparators(folder)), action, failed(g));
    if (!dir.isWritable())
        return FolderChanges::tr("Katalog %1 jest tylko do odczytu. %2 %3; nic nie zostało "
                                 "zmienione. Aby zmieniać obrazki, utwórz własny katalog "
                                 "przyciskiem „Utwórz mój katalog obrazków”.")
            .arg(quoted(QDir::toNativeSeparators(folder)), action, failed(g));
    return FolderChanges::tr("%1 %2: katalog %3 może być tylko do odczytu albo dysk jest pełny. "
                             "Nic nie zostało zmienione.")
        .arg(action, failed(g), quoted(QDir::toNativeSeparators(folder)));
}

// The file's trash record ("<trash>/info/<name>.trashinfo") beside where it landed.
QString trashInfoOf(const QString& pathInTrash)
{
    const QFileInfo landed(pathInTrash);
    return QDir(landed.absolutePath() + QStringLiteral("/../info"))
        .absoluteFilePath(landed.fileName() + QStringLiteral(".trashinfo"));
}

enum class Removed { Yes, Kept, Failed };

// One file to the trash; where the trash cannot take it, deleted only on a yes.
Removed removeFile(const QString& path, const std::function<bool(const QString&)>& confirmDelete)
{
    const bool ready = makeTrashFolders();
    QString landed;
    // Without the user's trash folders Qt's trash writes into the working folder.
    const bool trashed = ready && QFile::moveToTrash(path, &landed);
    const bool well = trashed && landedInTrash(landed, QDir::currentPath());
    switch (removalStep(ready, trashed, well)) {
    case RemovalStep::Done:
        return Removed::Yes;
    case RemovalStep::PutBackThenAsk:
        if (!QFile::rename(landed, path))
            return Removed::Failed;
        QFile::remove(trashInfoOf(landed));
        QDir(QFileInfo(landed).absolutePath()).rmdir(QStringLiteral("."));
        break;
    case RemovalStep::AskToDelete:
        break;
    }
    if (!QFileInfo::exists(path))
        return Removed::Failed;
    if (!confirmDelete
        || !confirmDelete(
            FolderChanges::tr("Pliku %1 nie da się przenieść do kosza (na tym koncie nie ma "
                              "kosza albo nie można go utworzyć). Usunąć go na zawsze? Tego nie "
                              "można cofnąć.")
                .arg(quoted(fileName(path)))))
        return Removed::Kept;
    return QFile::remove(path) ? Removed::Yes : Removed::Failed;
}

} // namespace

QString picturePath(const QString& folder, const QByteArray& word)
{
    return QDir(folder).filePath(QString::fromUtf8(word) + QStringLiteral(".jpg"));
}

QString pathIn(const QString& folder, const QByteArray& name)
{
    return QDir(folder).filePath(QString::fromUtf8(name));
}

QString recordingPath(const QString& folder, const QByteArray& pictureName)
{
    return pathIn(folder, recordingNameOf(pictureName));
}

QString writeWholeFile(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QString action = FolderChanges::tr("Zapisanie pliku %1").arg(quoted(fileName(path)));
    if (bytes.isEmpty())
        return action + FolderChanges::tr(" nie udało się: nie ma czego zapisać.");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return folderProblem(folder, action, Gender::Neuter);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return folderProblem(folder, action, Gender::Neuter);
    }
    if (!file.commit())
        return folderProblem(folder, action, Gender::Neuter);
    return {};
}

QString renameWord(const QString& folder, const QByteArray& pictureName, const QByteArray& newWord,
    const QStringList& effectPaths)
{
    const QByteArray oldWord = wordOfPictureName(pictureName);
    const QString oldPicture = pathIn(folder, pictureName);
    const QString newPicture = pathIn(folder, renamedPictureName(pictureName, newWord));
    const QString oldRecording = recordingPath(folder, pictureName);
    const QString newRecording = pathIn(folder, newWord + ".wav");
    const QString action
        = FolderChanges::tr("Zmiana nazwy %1 na %2")
              .arg(quoted(QString::fromUtf8(oldWord)), quoted(QString::fromUtf8(newWord)));
    if (!QFileInfo(oldPicture).isFile())
        return FolderChanges::tr("Obrazka %1 już nie ma w katalogu. Nic nie zostało zmienione.")
            .arg(quoted(fileName(oldPicture)));
    // The game's effect sounds keep their names whatever the picture is called.
    // (A ".jpeg" picture renamed to its own word keeps its recording as it is.)
    const bool withRecording = QFileInfo(oldRecording).isFile() && oldRecording != newRecording
        && !isEffectSound(QFileInfo(oldRecording).canonicalFilePath(), effectPaths);
    // A file of the new name (one that appeared meanwhile) is never replaced. Two spellings
    // of one file differ only in case; the file system decides whether they are one file.
    const auto taken = [](const QString& from, const QString& to) {
        return QFileInfo::exists(to)
            && QFileInfo(from).canonicalFilePath() != QFileInfo(to).canonicalFilePath();
    };
    if (taken(oldPicture, newPicture) || (withRecording && taken(oldRecording, newRecording)))
        return FolderChanges::tr("W katalogu jest już plik o nazwie %1. Nic nie zostało zmienione.")
            .arg(quoted(QString::fromUtf8(newWord)));
    if (!QFile::rename(oldPicture, newPicture))
        return folderProblem(folder, action, Gender::Feminine);
    if (withRecording && !QFile::rename(oldRecording, newRecording)) {
        QFile::rename(newPicture, oldPicture);
        return folderProblem(folder, action, Gender::Feminine);
    }
    return {};
}

QString removeWord(const QString& folder, const QByteArray& pictureName,
    const QStringList& effectPaths, const std::function<bool(const QString&)>& confirmDelete)
{
    const QByteArray word = wordOfPictureName(pictureName);
    const QString picture = pathIn(folder, pictureName);
    const QString recording = recordingPath(folder, pictureName);
    const QString action
        = FolderChanges::tr("Przeniesienie %1 do kosza").arg(quoted(QString::fromUtf8(word)));
    // Nothing leaves a folder that cannot be changed; the parent is not asked to delete.
    if (!QFileInfo(folder).isDir() || !QFileInfo(folder).isWritable())
        return folderProblem(folder, action, Gender::Neuter);
    if (QFileInfo::exists(picture)) {
        switch (removeFile(picture, confirmDelete)) {
        case Removed::Yes:
            break;
        case Removed::Kept: // the parent said no: nothing to report
            return {};
        case Removed::Failed:
            return folderProblem(folder, action, Gender::Neuter);
        }
    }
    if (QFileInfo::exists(recording)
        && !isEffectSound(QFileInfo(recording).canonicalFilePath(), effectPaths)
        && removeFile(recording, confirmDelete) != Removed::Yes)
        return FolderChanges::tr("Obrazek %1 został usunięty, ale jego nagranie zostało w "
                                 "katalogu.")
            .arg(quoted(QString::fromUtf8(word)));
    return {};
}

bool makeTrashFolders()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || QDir::isRelativePath(data))
        return false;
    const QString trash = data + QStringLiteral("/Trash");
    const bool made = !QFileInfo::exists(trash);
    QDir dir;
    if (!dir.mkpath(trash + QStringLiteral("/files"))
        || !dir.mkpath(trash + QStringLiteral("/info")))
        return false;
    // A trash made here is the user's own alone, as the desktop makes it.
    if (made)
        QFile::setPermissions(
            trash, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return QFileInfo(trash + QStringLiteral("/files")).isWritable();
}

} // namespace workshop
