/*
 * Measures a sound's length and loudness, and remembers the result in a small text cache so that
 * the same content need not be decoded twice. The file is hashed into a key, the cache is parsed
 * and searched for it, and only a miss goes on to the decoder. The new figures are then put at the
 * front of the list and the cache is rewritten. The parsing and list functions work on plain
 * values, and just the functions in the sound namespace touch the disk.
 */
#include "sound/sound_weights.h"

#include "platform/sound_probe.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>

namespace rules {

namespace {

// Lower case only, as toHex() writes it; a digest in capitals makes its line invalid.
bool isHexKey(const QByteArray& digest)
{
    if (digest.size() != 64)
        return false;
    for (const char c : digest)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

} // namespace

QList<Weighing> parseWeighings(const QByteArray& text)
{
    QList<Weighing> result;
    for (const QByteArray& line : text.split('\n')) {
        // Splitting on single spaces makes an empty field out of a doubled space, so such a line
        // fails the count of five.
        const QList<QByteArray> f = line.trimmed().split(' ');
        if (f.size() != 5 || !isHexKey(f[0]))
            continue;
        bool sizeOk = false, secondsOk = false, rmsOk = false;
        const qint64 bytes = f[1].toLongLong(&sizeOk);
        const double seconds = f[3].toDouble(&secondsOk);
        const double rms = f[4].toDouble(&rmsOk);
        if (!sizeOk || bytes < 0 || (f[2] != "0" && f[2] != "1") || !secondsOk || !rmsOk
            || !std::isfinite(seconds) || !std::isfinite(rms))
            continue;
        // The size is written out again from the number, so "007" becomes "7" and the key has the
        // form contentKey() builds.
        const QByteArray key = f[0] + ' ' + QByteArray::number(bytes);
        // When a key occurs twice the earlier line wins, which is the newer one in the order
        // withWeighing() keeps.
        if (!weighingOf(result, key))
            result.append({key, SoundFacts {f[2] == "1", seconds, rms}});
    }
    return result;
}

QByteArray formatWeighings(const QList<Weighing>& weighings)
{
    QByteArray text;
    // Seventeen significant digits bring a double back exactly when the text is parsed.
    for (const auto& [key, facts] : weighings)
        text += key + ' ' + (facts.present ? '1' : '0') + ' '
            + QByteArray::number(facts.seconds, 'g', 17) + ' '
            + QByteArray::number(facts.rmsDb, 'g', 17) + '\n';
    return text;
}

std::optional<SoundFacts> weighingOf(const QList<Weighing>& weighings, const QByteArray& key)
{
    for (const auto& [k, facts] : weighings)
        if (k == key)
            return facts;
    return std::nullopt;
}

QList<Weighing> withWeighing(QList<Weighing> weighings, const Weighing& newest)
{
    // The old entry goes before the new one is added, so a key appears once. With 32 entries kept,
    // a new key pushes out the last, while weighing a known key again pushes out none.
    weighings.removeIf([&newest](const Weighing& w) { return w.first == newest.first; });
    weighings.prepend(newest);
    if (weighings.size() > kKeptWeighings)
        weighings.resize(kKeptWeighings);
    return weighings;
}

} // namespace rules

namespace sound {

namespace {

// The content's key, or empty when the file cannot be read through.
QByteArray contentKey(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result().toHex() + ' ' + QByteArray::number(file.size());
}

rules::SoundFacts decodedFacts(const QString& path)
{
    const SoundProbe probe = probeSound(path);
    return {probe.ok, probe.seconds(), probe.rmsDb};
}

} // namespace

QString weighingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/klockomania/dzwieki.txt");
}

rules::SoundFacts weighedSound(const QString& path)
{
    // Only ordinary files: reading a FIFO behind a sound's name would wait for ever.
    if (!QFileInfo(path).isFile())
        return {};
    // A file that could not be read through has no key to be kept under, so its figures are
    // returned without touching the cache.
    const QByteArray key = contentKey(path);
    if (key.isEmpty())
        return decodedFacts(path);
    const QString cache = weighingsFile();
    QList<rules::Weighing> kept;
    {
        QFile file(cache);
        // A cache is small; anything larger is not one of ours.
        if (QFileInfo(cache).isFile() && file.size() < 64 * 1024 && file.open(QIODevice::ReadOnly))
            kept = rules::parseWeighings(file.readAll());
    }
    // A hit neither moves the entry to the front nor writes the file, so the order follows when
    // sounds were decoded.
    if (const auto facts = rules::weighingOf(kept, key))
        return *facts;
    const rules::SoundFacts facts = decodedFacts(path);
    // A sound that did not decode is kept too, with its flag at 0, which spares trying it again
    // while its content is the same.
    kept = rules::withWeighing(std::move(kept), {key, facts});
    // QSaveFile replaces the cache only at commit(), so a write that fails leaves the former one
    // in place.
    QSaveFile out(cache);
    if (QDir().mkpath(QFileInfo(cache).path()) && out.open(QIODevice::WriteOnly)) {
        out.write(rules::formatWeighings(kept));
        out.commit(); // a full or read-only cache: decoded again next time
    }
    return facts;
}

} // namespace sound
