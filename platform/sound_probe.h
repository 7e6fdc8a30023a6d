#pragma once
// Reads a sound file through libsndfile from end to end, as the sound output would, to
// tell whether it decodes, how long it is and how loud.

#include <QString>

struct SoundProbe {
    bool ok = false;
    qint64 frames = 0;
    int sampleRate = 0;
    int channels = 0;
    double rmsDb = -200.0; // the root mean square of every sample, in dB of full scale
    double seconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }
};

SoundProbe probeSound(const QString& path);
