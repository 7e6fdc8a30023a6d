/*
 * Decodes a whole sound file in blocks of 4096 frames and sums the squares of its samples, so
 * length and loudness come from what was really decoded.
 */
#include "platform/sound_probe.h"

#include "platform/sound_decoder.h"

#include <cmath>
#include <vector>

SoundProbe probeSound(const QString& path)
{
    SoundProbe probe;
    // Only ordinary files (libsndfile blocks for ever on a FIFO), with a channel and a rate.
    SF_INFO info {};
    SNDFILE* file = openSoundFile(path, &info);
    if (!file)
        return probe;
    std::vector<float> chunk(4096 * std::max(1, info.channels));
    sf_count_t read = 0;
    double sumSquares = 0;
    while ((read = sf_readf_float(file, chunk.data(), 4096)) > 0) {
        probe.frames += read;
        for (sf_count_t i = 0; i < read * info.channels; ++i)
            sumSquares += double(chunk[size_t(i)]) * chunk[size_t(i)];
    }
    // Silence keeps the default -200, since the logarithm of 0 is not finite. A steady 0.5 gives
    // 10 * log10(0.25), about -6 dB.
    if (probe.frames > 0 && sumSquares > 0)
        probe.rmsDb = 10.0 * std::log10(sumSquares / double(probe.frames * info.channels));
    probe.ok = sf_error(file) == SF_ERR_NO_ERROR && probe.frames > 0;
    probe.sampleRate = info.samplerate;
    probe.channels = info.channels;
    sf_close(file);
    return probe;
}
