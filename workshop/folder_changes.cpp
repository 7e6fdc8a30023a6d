#include "workshop/folder_changes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace workshop {

namespace {

QString quoted(const QString& s)
{
    return QStringLiteral("„") + s + QStringLiteral("”");
}

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// Why a change in `folder` failed, as far as can be told from outside.
QString folderProblem(const QString& folder, const QString& action)
{
    const QFileInfo dir(folder);
    if (!dir.isDir())
        return QStringLiteral("Katalog z obrazkami %1 już nie istnieje (może został usunięty "
                              "albo odłączony). %2 nie udało się; nic nie zostało zmienione.")
            .arg(quoted(QDir::toNativeSeparators(folder)), action);
    if (!dir.isWritable())
        return QStringLiteral("Katalog %1 jest tylko do odczytu. %2 nie udało się; nic nie "
                              "zostało zmienione.")
            .arg(quoted(QDir::toNativeSeparators(folder)), action);
    return QStringLiteral("%1 nie udało się: katalog %2 może być tylko do odczytu albo dysk "
                          "jest pełny. Nic nie zostało zmienione.")
        .arg(action, quoted(QDir::toNativeSeparators(folder)));
}

} // namespace

QString picturePath(const QString& folder, const QByteArray& word)
{
    return QDir(folder).filePath(QString::fromUtf8(word) + QStringLiteral(".jpg"));
}

QString recordingPath(const QString& folder, const QByteArray& word)
{
    return QDir(folder).filePath(QString::fromUtf8(word) + QStringLiteral(".wav"));
}

QString writeWholeFile(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QString action = QStringLiteral("Zapisanie pliku %1").arg(quoted(fileName(path)));
    if (bytes.isEmpty())
        return action + QStringLiteral(" nie udało się: nie ma czego zapisać.");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return folderProblem(folder, action);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return folderProblem(folder, action);
    }
    if (!file.commit())
        return folderProblem(folder, action);
    return {};
}

QString renameWord(const QString& folder, const QByteArray& oldWord, const QByteArray& newWord)
{
    const QString oldPicture = picturePath(folder, oldWord);
    const QString newPicture = picturePath(folder, newWord);
    const QString oldRecording = recordingPath(folder, oldWord);
    const QString newRecording = recordingPath(folder, newWord);
    const QString action
        = QStringLiteral("Zmiana nazwy %1 na %2")
              .arg(quoted(QString::fromUtf8(oldWord)), quoted(QString::fromUtf8(newWord)));
    if (!QFileInfo(oldPicture).isFile())
        return QStringLiteral("Obrazka %1 już nie ma w katalogu. Nic nie zostało zmienione.")
            .arg(quoted(fileName(oldPicture)));
    const bool withRecording = QFileInfo(oldRecording).isFile();
    // A file of the new name (one that appeared meanwhile) is never replaced. Two spellings
    // of one file differ only in case; the file system decides whether they are one file.
    const auto taken = [](const QString& from, const QString& to) {
        return QFileInfo::exists(to)
            && QFileInfo(from).canonicalFilePath() != QFileInfo(to).canonicalFilePath();
    };
    if (taken(oldPicture, newPicture) || (withRecording && taken(oldRecording, newRecording)))
        return QStringLiteral("W katalogu jest już plik o nazwie %1. Nic nie zostało zmienione.")
            .arg(quoted(QString::fromUtf8(newWord)));
    if (!QFile::rename(oldPicture, newPicture))
        return folderProblem(folder, action);
    if (withRecording && !QFile::rename(oldRecording, newRecording)) {
        QFile::rename(newPicture, oldPicture);
        return folderProblem(folder, action);
    }
    return {};
}

QString removeWord(const QString& folder, const QByteArray& word)
{
    const QString picture = picturePath(folder, word);
    const QString recording = recordingPath(folder, word);
    const QString action
        = QStringLiteral("Przeniesienie %1 do kosza").arg(quoted(QString::fromUtf8(word)));
    if (QFileInfo::exists(picture) && !QFile::moveToTrash(picture))
        return folderProblem(folder, action);
    if (QFileInfo::exists(recording) && !QFile::moveToTrash(recording))
        return QStringLiteral("Obrazek %1 jest w koszu, ale jego nagrania nie udało się tam "
                              "przenieść; zostało w katalogu.")
            .arg(quoted(QString::fromUtf8(word)));
    return {};
}

} // namespace workshop
