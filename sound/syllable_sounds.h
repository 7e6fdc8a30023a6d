#pragma once
// Syllable tiles say their syllable. There is no recording of every Polish syllable, so
// espeak-ng (through the platform) says each one the first time a tile needs it; the
// recording, trimmed and normalised as the letter sounds are, is kept in a cache folder
// of the user's own for every later start. Without espeak-ng the tiles stay silent.

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>

// A spoken WAV (16-bit PCM mono, as espeak-ng writes it) made like the letter sounds: the
// silence at both ends cut, 50 ms of silence put back at each, the peak at -1 dBFS. Empty
// when `wav` is no such WAV or holds nothing above the silence.
QByteArray trimmedSpeech(const QByteArray& wav);

class SyllableSounds : public QObject {
    Q_OBJECT
public:
    explicit SyllableSounds(QObject* parent = nullptr);

    // <the user's cache folder>/klockomania/sylaby
    static QString folder();
    // The recording of `syllable` (small letters) when it has been made, else empty.
    static QString recording(const QString& syllable);
    // Asks espeak-ng for the syllable, once in a run whatever the answer; `made` tells when
    // its recording is there.
    void request(const QString& syllable);

signals:
    void made(const QString& syllable, const QString& path);

private:
    void keep(const QString& syllable, const QByteArray& wav);
    QSet<QString> m_asked;
};
