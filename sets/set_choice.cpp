/*
 * Narrows a folder's words to those a set file names, and lists the set files a folder holds. When
 * the set fails to read or matches nothing, the caller gets the full pool back beside a message,
 * so there is still something to draw from.
 */
#include "sets/set_choice.h"

#include "game/tile_units.h"
#include "sets/word_set.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace sets {

NarrowedPool narrowToSet(const QList<QByteArray>& pool, const QString& setPath)
{
    if (setPath.isEmpty())
        return {pool, {}};
    const ParsedSet parsed = readWordSetFile(setPath);
    if (!parsed.error.isEmpty())
        return {pool, parsed.error};
    QSet<QByteArray> wanted;
    for (const QByteArray& w : parsed.set.words)
        wanted.insert(rules::lowerCase(w));
    NarrowedPool out;
    for (const QByteArray& w : pool) {
        // Set words are stored composed, so a pool word spelt "o" plus a combining acute would
        // miss its match without this step. Only the comparison uses the composed form; the word
        // appended keeps the pool's own bytes.
        const QByteArray composed
            = QString::fromUtf8(w).normalized(QString::NormalizationForm_C).toUtf8();
        if (wanted.contains(rules::lowerCase(composed)))
            out.words.append(w);
    }
    if (out.words.isEmpty())
        return {pool,
            QCoreApplication::translate("SetChoice",
                "Zestaw „%1” pominięto: żaden jego wyraz nie ma obrazka w katalogu. Gra "
                "losuje spośród wszystkich obrazków.")
                .arg(parsed.set.name)};
    return out;
}

QStringList setFilesIn(const QString& folder)
{
    QStringList files;
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(
             {QStringLiteral("*") + QString::fromUtf8(kSuffix)}, QDir::Files | QDir::Readable))
        if (info.isFile())
            files << info.fileName();
    QCollator polish {QLocale(QLocale::Polish)};
    std::sort(files.begin(), files.end(), polish);
    return files;
}

} // namespace sets
