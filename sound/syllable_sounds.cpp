/*
 * Keeps spoken syllables as WAV files in the cache folder, one file per syllable. A request passes
 * the syllable to the platform's speech; the audio that comes back is trimmed, levelled and saved,
 * and a signal then gives the file's path. Looking up a recording only checks for the file and
 * starts no speech, so a caller has to request what it does not find. The syllable itself becomes
 * the file name, which is why lookup and request both accept nothing but a short run of letters.
 */
#include "sound/syllable_sounds.h"

#include "platform/platform.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

// Below this a sample counts as silence: sox's 0.1 %, as the letter sounds were trimmed.
constexpr int kSilence = 33;
constexpr double kPeak = 0.891; // -1 dBFS

quint32 le32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

quint16 le16(const char* p)
{
    return qFromLittleEndian<quint16>(p);
}

// A syllable is a few letters of a word; anything else never becomes a file name.
bool isSyllable(const QString& text)
{
    return !text.isEmpty() && text.size() <= 20
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

// Takes 16-bit mono PCM and returns a new WAV with its quiet ends cut, its peak levelled and a
// short silence on either side. Any other format, or speech that is silent throughout, gives an
// empty array, which keep() treats as nothing to save.
QByteArray trimmedSpeech(const QByteArray& wav)
{
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return {};
    int rate = 0;
    QByteArrayView samples;
    // Chunks as they come; espeak-ng writing to a pipe cannot know the data's size, so the
    // data chunk runs to the end of what arrived.
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArrayView id(wav.constData() + at, 4);
        const quint32 size = le32(wav.constData() + at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > wav.size())
                return {};
            const char* f = wav.constData() + body;
            // The format tag, the channel count and the bits per sample, in that order; the sample
            // reading below relies on all three.
            if (le16(f) != 1 || le16(f + 2) != 1 || le16(f + 14) != 16)
                return {};
            rate = int(le32(f + 4));
        } else if (id == "data") {
            // The declared size is cut to the bytes present, and an odd last byte is dropped: 1001
            // bytes become 1000, or 500 samples.
            const qsizetype length = std::min<qsizetype>(size, wav.size() - body) & ~qsizetype(1);
            samples = QByteArrayView(wav.constData() + body, length);
            break;
        }
        // A chunk of odd size is followed by a padding byte: with a body at 20 and a size of 5,
        // the next chunk starts at 26.
        at = body + size + (size & 1);
    }
    // A data chunk met before any format chunk leaves the rate at 0 and is refused here.
    if (rate < 8000 || rate > 192000 || samples.isEmpty())
        return {};

    const qsizetype count = samples.size() / 2;
    const auto sample = [&](qsizetype i) { return int(qint16(le16(samples.data() + 2 * i))); };
    qsizetype first = 0, last = count - 1;
    while (first < count && std::abs(sample(first)) < kSilence)
        ++first;
    while (last > first && std::abs(sample(last)) < kSilence)
        --last;
    // Every sample was below the threshold. Past this point the peak is at least kSilence, so the
    // division for the gain cannot be by zero.
    if (first >= count)
        return {};
    int peak = 0;
    for (qsizetype i = first; i <= last; ++i)
        peak = std::max(peak, std::abs(sample(i)));
    // A peak of 8000 gives a gain of about 3.65; a peak above roughly 29195 gives one below 1, so
    // loud speech is turned down.
    const double gain = kPeak * 32767.0 / peak;

    // A twentieth of a second of silence: 1102 samples at a rate of 22050.
    const qsizetype pad = rate / 20;
    const qsizetype frames = pad + (last - first + 1) + pad;
    const quint32 bytes = quint32(frames * 2);
    QByteArray out;
    out.reserve(44 + qsizetype(bytes));
    const auto put32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    const auto put16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out.append("RIFF");
    // The RIFF size leaves out its own eight bytes: the 44-byte header less 8 is 36, plus the
    // samples.
    put32(36 + bytes);
    out.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(quint32(rate));
    // Bytes per second, at two bytes for each mono sample.
    put32(quint32(rate) * 2);
    put16(2);
    put16(16);
    out.append("data");
    put32(bytes);
    out.append(QByteArray(pad * 2, '\0'));
    for (qsizetype i = first; i <= last; ++i)
        put16(quint16(qint16(std::lround(std::clamp(sample(i) * gain, -32767.0, 32767.0)))));
    out.append(QByteArray(pad * 2, '\0'));
    return out;
}

SyllableSounds::SyllableSounds(QObject* parent)
    : QObject(parent)
{ }

QString SyllableSounds::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/klockomania/sylaby");
}

QString SyllableSounds::recording(const QString& syllable)
{
    if (!isSyllable(syllable))
        return {};
    const QString path = folder() + QLatin1Char('/') + syllable + QStringLiteral(".wav");
    return QFileInfo(path).isFile() ? path : QString();
}

void SyllableSounds::request(const QString& syllable)
{
    if (!isSyllable(syllable) || m_asked.contains(syllable))
        return;
    // Noted before the speech is asked for, so a second request made while the first is pending
    // starts nothing. keep() does not take it out again when the audio is unusable or cannot be
    // saved.
    m_asked.insert(syllable);
    platform::current().speak(
        syllable, this, [this, syllable](const QByteArray& wav) { keep(syllable, wav); });
}

void SyllableSounds::keep(const QString& syllable, const QByteArray& wav)
{
    const QByteArray sound = trimmedSpeech(wav);
    if (sound.isEmpty() || !QDir().mkpath(folder()))
        return;
    const QString path = folder() + QLatin1Char('/') + syllable + QStringLiteral(".wav");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(sound) != sound.size() || !file.commit())
        return; // a full or read-only cache: the tile stays silent
    // Sent only after the commit, so a receiver finds the finished file at the path.
    emit made(syllable, path);
}
