/*
 * Builds two candidate paths for a data item, one beside the working folder or the executable and
 * one in the installed data folder, and lets a caller-supplied test choose between them. The
 * shorter overload supplies this process's folders and a disk check; the longer one never looks at
 * the disk itself.
 */
#include "platform/data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef KLOCKO_DATA_FROM_BIN
#error "KLOCKO_DATA_FROM_BIN must name the data folder relative to the executable's folder"
#endif

namespace datapaths {

namespace {

QString installedData(const Places& places)
{
    // Folds the "..": /usr/bin with ../share/klockomania gives /usr/share/klockomania.
    return QDir::cleanPath(
        places.programDir + QLatin1Char('/') + QStringLiteral(KLOCKO_DATA_FROM_BIN));
}

} // namespace

QString locate(Item item, const QString& name, const Places& places,
    const std::function<bool(const QString&)>& exists)
{
    QString first, second;
    switch (item) {
    case Item::PictureFolder:
        // Not cleaned: the edit shows the working folder's path as it always has.
        first = places.workingDir + QStringLiteral("/Zasoby");
        second = installedData(places) + QStringLiteral("/Zasoby");
        break;
    case Item::EffectSound:
        first = places.workingDir + QStringLiteral("/Zasoby/") + name;
        second = installedData(places) + QStringLiteral("/Zasoby/") + name;
        break;
    case Item::HelpPage:
        first = places.programDir + QStringLiteral("/pomoc.html");
        second = installedData(places) + QStringLiteral("/pomoc.html");
        break;
    case Item::Translations:
        first = places.programDir + QStringLiteral("/translations");
        second = installedData(places) + QStringLiteral("/translations");
        break;
    }
    // The second wins only when it exists and the first does not, so a returned path may still be
    // missing.
    if (exists(first) || !exists(second))
        return first;
    return second;
}

QString locate(Item item, const QString& name)
{
    const Places here {QDir::currentPath(), QCoreApplication::applicationDirPath()};
    return locate(item, name, here, [item](const QString& path) {
        const QFileInfo info(path);
        // A plain file named Zasoby does not count as the folder, so the installed copy can still
        // win.
        const bool folder = item == Item::PictureFolder || item == Item::Translations;
        return folder ? info.isDir() : info.isFile();
    });
}

} // namespace datapaths
