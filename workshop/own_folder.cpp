/*
 * Finds a free name for a picture folder, tells whether an existing one is usable, and fills a new
 * one by copying. PictureCatalogue decides what counts as a picture both in the check and in the
 * copying, so the two agree. The first error message ends the copying, and files copied until then
 * stay.
 */
#include "workshop/own_folder.h"

#include "game/folder_rules.h"
#include "game/picture_catalogue.h"
#include "workshop/folder_changes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace workshop {

namespace {

// The context this file's texts are translated in.
struct OwnFolder {
    Q_DECLARE_TR_FUNCTIONS(OwnFolder)
};

// Regular files only (a FIFO would block the copy); none is replaced.
QString copyFile(const QString& from, const QString& to)
{
    // A missing source counts as success, as a picture may have no recording; a target already
    // there is skipped, so an interrupted copy can be run again.
    if (!QFileInfo(from).isFile() || QFileInfo::exists(to))
        return {};
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return OwnFolder::tr("Nie można odczytać pliku %1.").arg(quoted(from));
    return writeWholeFile(to, in.readAll());
}

} // namespace

QString ownFolderPlace(
    const QString& picturesFolder, const std::function<bool(const QString&)>& taken)
{
    const QString base = QDir(picturesFolder).filePath(QStringLiteral("Klockomania"));
    if (!taken(base))
        return base;
    // With "Klockomania" and "Klockomania 2" taken, "Klockomania 3" is returned; the loop ends
    // only when `taken` says no.
    for (int n = 2;; ++n) {
        const QString next = base + QLatin1Char(' ') + QString::number(n);
        if (!taken(next))
            return next;
    }
}

bool isUsableOwnFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isWritable())
        return false;
    PictureCatalogue catalogue;
    catalogue.setDirectory(folder);
    return catalogue.count() > 0;
}

QString makeOwnFolder(const QString& from, const QString& to, int* pictures)
{
    if (pictures)
        *pictures = 0;
    // mkpath also succeeds on a folder that already exists, hence the separate test for writing.
    if (!QDir().mkpath(to) || !QFileInfo(to).isWritable())
        return OwnFolder::tr("Nie można utworzyć katalogu %1.")
            .arg(quoted(QDir::toNativeSeparators(to)));
    PictureCatalogue catalogue;
    catalogue.setDirectory(from);
    for (const QByteArray& name : catalogue.items()) {
        for (const QByteArray& file : {name, recordingNameOf(name)}) {
            const QString error = copyFile(pathIn(from, file), pathIn(to, file));
            if (!error.isEmpty())
                return error;
        }
        // Counted after the recording too, so on an error it holds the pictures finished before
        // it.
        if (pictures)
            ++*pictures;
    }
    for (const char* note : {PictureCatalogue::exceptionsFileName(), "LICENSE"}) {
        const QString error = copyFile(pathIn(from, note), pathIn(to, note));
        if (!error.isEmpty())
            return error;
    }
    return {};
}

} // namespace workshop
