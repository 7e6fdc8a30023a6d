#include "platform/audio_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QList>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Enough to ride out a busy GUI thread, small enough that a cut is heard at once
// even on sinks that cannot rewind.
constexpr qint64 kBufferUs = 250'000;

// Decoded samples per libsndfile read, whatever the channel count.
constexpr int kBlockSamples = 8192;

// Decodes on demand, so only one block of the file is ever in memory, and converts
// to whatever format the sink accepted: channel count by duplicating / averaging /
// dropping, rate by linear interpolation. Without conversion 16-bit samples pass
// unchanged.
//
// Reads floats, not shorts: libsndfile does not scale float files when reading them
// as shorts, so a float WAV (values within +-1) would come out as silence. Integer
// files arrive divided by 32768, which converts back exactly.
class DecodingStream final : public QIODevice {
public:
    DecodingStream(SNDFILE* file, const SF_INFO& info, const QAudioFormat& out, QObject* parent)
        : QIODevice(parent),
          file_(file),
          inChannels_(info.channels),
          outChannels_(out.channelCount()),
          outFormat_(out.sampleFormat()),
          outBytesPerFrame_(out.bytesPerFrame()),
          step_(double(info.samplerate) / out.sampleRate()),
          block_(size_t(std::max(1, kBlockSamples / inChannels_)) * inChannels_),
          prev_(outChannels_, 0.0f),
          cur_(outChannels_, 0.0f)
    {
    }

    ~DecodingStream() override { closeFile(); }

    bool isSequential() const override { return true; }

    // Also asked from the audio server's thread, hence atomic.
    bool atEnd() const override { return done_.load(); }

    // Kept small on purpose: the sink lowers its start-up prebuffer to the size the
    // source reports, and a clip shorter than that prebuffer would never start.
    qint64 bytesAvailable() const override
    {
        return done_.load() ? 0 : outBytesPerFrame_;
    }

    void close() override
    {
        closeFile();
        done_ = true;
        QIODevice::close();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 wanted = maxSize / outBytesPerFrame_;
        qint64 made = 0;
        while (made < wanted && !done_.load()) {
            while (pos_ >= 1.0) {
                if (!advance()) {
                    done_ = true;
                    closeFile();
                    break;
                }
                pos_ -= 1.0;
            }
            if (done_.load())
                break;
            char* frame = data + made * outBytesPerFrame_;
            const float t = float(pos_);
            for (int c = 0; c < outChannels_; ++c)
                writeSample(frame, c, prev_[c] + (cur_[c] - prev_[c]) * t);
            pos_ += step_;
            ++made;
        }
        return made * outBytesPerFrame_;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    void closeFile()
    {
        if (file_)
            sf_close(std::exchange(file_, nullptr));
    }

    // Moves one input frame on; cur_ gets the new frame in the output channel layout.
    bool advance()
    {
        if (blockPos_ == blockFrames_) {
            if (!file_)
                return false;
            const sf_count_t frames = sf_count_t(block_.size()) / inChannels_;
            blockFrames_ = sf_readf_float(file_, block_.data(), frames);
            blockPos_ = 0;
            if (blockFrames_ <= 0) {
                blockFrames_ = 0;
                return false;
            }
            // Float files may go past full scale, or hold NaN and infinity when broken:
            // clip here, so everything after works on bounded numbers.
            const auto end = block_.begin() + blockFrames_ * inChannels_;
            for (auto it = block_.begin(); it != end; ++it)
                *it = std::isfinite(*it) ? std::clamp(*it, -1.0f, 1.0f) : 0.0f;
        }
        const float* in = block_.data() + blockPos_ * inChannels_;
        ++blockPos_;
        prev_.swap(cur_);
        if (outChannels_ == inChannels_) {
            for (int c = 0; c < outChannels_; ++c)
                cur_[c] = in[c];
        } else if (outChannels_ == 1) {
            float sum = 0;
            for (int c = 0; c < inChannels_; ++c)
                sum += in[c];
            cur_[0] = sum / float(inChannels_);
        } else if (inChannels_ == 1) {
            std::fill(cur_.begin(), cur_.end(), in[0]);
        } else {
            // More channels than the device takes: keep the front pair. Fewer: leave
            // the extra speakers silent.
            for (int c = 0; c < outChannels_; ++c)
                cur_[c] = c < inChannels_ ? in[c] : 0.0f;
        }
        return true;
    }

    // v is within +-1.
    void writeSample(char* frame, int channel, float v) const
    {
        switch (outFormat_) {
        case QAudioFormat::Int16: {
            const auto s = std::int16_t(std::clamp(std::lround(v * 32768.0f), -32768L, 32767L));
            std::memcpy(frame + channel * 2, &s, 2);
            break;
        }
        case QAudioFormat::Int32: {
            const auto s = std::int32_t(
                std::clamp(std::llround(double(v) * 2147483648.0), -2147483648LL, 2147483647LL));
            std::memcpy(frame + channel * 4, &s, 4);
            break;
        }
        case QAudioFormat::Float: {
            std::memcpy(frame + channel * 4, &v, 4);
            break;
        }
        case QAudioFormat::UInt8: {
            const auto s = std::uint8_t(std::clamp(std::lround(v * 128.0f) + 128, 0L, 255L));
            frame[channel] = char(s);
            break;
        }
        default:
            break;
        }
    }

    SNDFILE* file_;
    const int inChannels_;
    const int outChannels_;
    const QAudioFormat::SampleFormat outFormat_;
    const int outBytesPerFrame_;
    const double step_; // input frames per output frame
    double pos_ = 1.0;  // between prev_ (0) and cur_ (1); starts by fetching a frame
    std::vector<float> block_;
    sf_count_t blockFrames_ = 0;
    sf_count_t blockPos_ = 0;
    std::vector<float> prev_;
    std::vector<float> cur_;
    std::atomic<bool> done_ = false;
};

bool convertible(QAudioFormat::SampleFormat f)
{
    return f == QAudioFormat::Int16 || f == QAudioFormat::Int32 || f == QAudioFormat::Float
        || f == QAudioFormat::UInt8;
}

// The file's own rate and channels in 16-bit if the device takes them; otherwise as
// little conversion as will do.
QAudioFormat chooseFormat(const QAudioDevice& device, int rate, int channels)
{
    const QAudioFormat preferred = device.preferredFormat();
    const struct {
        int rate, channels;
        QAudioFormat::SampleFormat sample;
    } candidates[] = {
        {rate, channels, QAudioFormat::Int16},
        {rate, 2, QAudioFormat::Int16},
        {rate, 1, QAudioFormat::Int16},
        {preferred.sampleRate(), preferred.channelCount(), QAudioFormat::Int16},
        {preferred.sampleRate(), preferred.channelCount(), preferred.sampleFormat()},
    };
    for (const auto& c : candidates) {
        if (c.rate <= 0 || c.channels <= 0 || !convertible(c.sample))
            continue;
        QAudioFormat f;
        f.setSampleRate(c.rate);
        f.setChannelCount(c.channels);
        f.setSampleFormat(c.sample);
        if (device.isFormatSupported(f))
            return f;
    }
    return {};
}

struct SndFileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};

} // namespace

struct AudioOutput::Impl {
    explicit Impl(AudioOutput* owner) : q(owner) {}

    bool start(const QString& path);
    void release();
    void onStateChanged(quint64 forGeneration, QAudio::State state);

    AudioOutput* q;
    QAudioSink* sink = nullptr;       // child of q; the stream is the sink's child
    DecodingStream* stream = nullptr;
    // Bumped whenever the current sound changes, so late signals and timers of an
    // older sound do nothing.
    quint64 generation = 0;
};

bool AudioOutput::Impl::start(const QString& path)
{
    release();

    // Follows links. Anything but a regular file is refused before libsndfile sees it:
    // opening a FIFO blocks until someone writes to it.
    if (!QFileInfo(path).isFile())
        return false;

    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndFileCloser> file(
        sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
    if (!file || info.channels < 1 || info.samplerate < 1)
        return false;

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    const QAudioFormat format = chooseFormat(device, info.samplerate, info.channels);
    if (!format.isValid())
        return false;

    auto* newSink = new QAudioSink(device, format, q);
    newSink->setBufferSize(format.bytesForDuration(kBufferUs));
    auto* newStream = new DecodingStream(file.get(), info, format, newSink);
    file.release(); // the stream owns it now
    newStream->open(QIODevice::ReadOnly | QIODevice::Unbuffered);

    sink = newSink;
    stream = newStream;
    const quint64 gen = ++generation;
    // Queued: the sink reports from the audio server's thread too, and a report must
    // never re-enter start() or release().
    QObject::connect(newSink, &QAudioSink::stateChanged, q,
                     [this, gen](QAudio::State s) { onStateChanged(gen, s); },
                     Qt::QueuedConnection);

    newSink->start(newStream);
    if (newSink->state() == QAudio::StoppedState || newSink->error() != QAudio::NoError) {
        release();
        return false;
    }
    return true;
}

void AudioOutput::Impl::release()
{
    ++generation;
    stream = nullptr;
    if (QAudioSink* old = std::exchange(sink, nullptr)) {
        QObject::disconnect(old, nullptr, q, nullptr);
        old->stop();
        // Later, not now: the sink's destructor spins the event loop, which must not
        // happen inside play().
        old->deleteLater();
    }
}

void AudioOutput::Impl::onStateChanged(quint64 forGeneration, QAudio::State state)
{
    if (forGeneration != generation || !sink)
        return;
    if (state == QAudio::StoppedState && sink->error() != QAudio::NoError) {
        release(); // the server went away
        return;
    }
    if (state == QAudio::IdleState && stream && stream->atEnd()) {
        // The server still holds up to a buffer of sound when the sink turns idle;
        // let that play out, then free the stream so the device can go to sleep.
        const qint64 heldMs = sink->format().durationForBytes(sink->bufferSize()) / 1000;
        const int delayMs = int(std::clamp<qint64>(2 * heldMs + 500, 500, 10'000));
        const quint64 gen = generation;
        QTimer::singleShot(delayMs, q, [this, gen] {
            if (gen == generation)
                release();
        });
    }
}

AudioOutput::AudioOutput(QObject* parent) : QObject(parent), d(std::make_unique<Impl>(this)) {}

AudioOutput::~AudioOutput()
{
    d->release();
    // Sinks still waiting for deleteLater are our children; delete them while this
    // object is whole, because their destructors process events.
    QList<QPointer<QAudioSink>> sinks;
    for (QAudioSink* s : findChildren<QAudioSink*>(Qt::FindDirectChildrenOnly))
        sinks.append(s);
    for (const QPointer<QAudioSink>& s : sinks)
        delete s.data();
}

bool AudioOutput::play(const QString& path)
{
    try {
        return d->start(path);
    } catch (...) {
        // Callers sit in Qt slots; nothing may escape into the event loop.
        d->release();
        return false;
    }
}

void AudioOutput::prepare()
{
    // The first look-up of the default output starts Qt's media back end and its
    // connection to the sound server; a short silent stream then wakes the output, which
    // a first sound would otherwise have to wait for.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format = device.preferredFormat();
    if (!format.isValid())
        return;
    auto* sink = new QAudioSink(device, format, this);
    auto* silence = new QBuffer(sink);
    silence->setData(QByteArray(format.bytesForDuration(50'000), '\0'));
    silence->open(QIODevice::ReadOnly);
    sink->start(silence);
    // Gone once heard; a real sound meanwhile does not need it.
    QTimer::singleShot(1000, sink, [sink] {
        sink->stop();
        sink->deleteLater();
    });
}

void AudioOutput::stop()
{
    d->release();
}
