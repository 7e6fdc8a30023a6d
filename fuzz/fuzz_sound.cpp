// The sound path: libsndfile opens the file, and the game's streaming reader converts it
// to each kind of format a sound server may accept (same, fewer and more channels, other
// rates and sample formats), as the sink would pull it.

#include "fuzz/fuzz_input.h"
#include "platform/sound_decoder.h"

#include <QAudioFormat>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

QAudioFormat format(int rate, int channels, QAudioFormat::SampleFormat sample)
{
    QAudioFormat f;
    f.setSampleRate(rate);
    f.setChannelCount(channels);
    f.setSampleFormat(sample);
    return f;
}

// The game streams as fast as the sound plays, so a long clip is no fault: a 1 Hz file of
// a few hundred frames lasts minutes once converted to 8 kHz. Each format reads at most
// this many frames (the file's own format enough to read a whole fuzzed file).
constexpr qint64 kMaxFramesSame = 1 << 16;
constexpr qint64 kMaxFramesConverted = 1 << 13;

void stream(const QString& path, const QAudioFormat& out, qint64 maxFrames)
{
    SF_INFO info {};
    SNDFILE* file = openSoundFile(path, &info);
    if (!file)
        return;
    DecodingStream reader(file, info, out, nullptr);
    reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // Odd chunk sizes, as a sink asks for whatever fits its buffer.
    std::vector<char> buffer(size_t(out.bytesPerFrame()) * 1000 + 3);
    qint64 frames = 0;
    while (!reader.atEnd() && frames < maxFrames) {
        const qint64 got = reader.read(buffer.data(), qint64(buffer.size()));
        if (got < 0 || got % out.bytesPerFrame() != 0)
            std::abort();
        if (out.sampleFormat() == QAudioFormat::Float) {
            for (qint64 i = 0; i + 4 <= got; i += 4) {
                float v;
                std::memcpy(&v, buffer.data() + i, 4);
                if (!(v >= -1.0f && v <= 1.0f))
                    std::abort();
            }
        }
        if (got == 0)
            break;
        frames += got / out.bytesPerFrame();
    }
    reader.close();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::writeInput(data, size, "dzwiek.wav");
    SF_INFO info {};
    SNDFILE* file = openSoundFile(path, &info);
    if (!file)
        return 0;
    const int rate = info.samplerate;
    const int channels = info.channels;
    sf_close(file);

    // The file's own format, as a sink that takes it; then the conversions the game falls
    // back to when a device does not.
    stream(path, format(rate, channels, QAudioFormat::Int16), kMaxFramesSame);
    stream(path, format(48000, 2, QAudioFormat::Float), kMaxFramesConverted);
    stream(path, format(22050, 1, QAudioFormat::UInt8), kMaxFramesConverted);
    stream(path, format(8000, 6, QAudioFormat::Int32), kMaxFramesConverted);
    return 0;
}
