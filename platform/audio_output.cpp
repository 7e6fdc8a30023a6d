#include "platform/audio_output.h"

#include "platform/sound_decoder.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QList>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

// Enough to ride out a busy GUI thread, small enough that a cut is heard at once
// even on sinks that cannot rewind.
constexpr qint64 kBufferUs = 250'000;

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
    explicit Impl(AudioOutput* owner)
        : q(owner)
    { }

    bool start(const QString& path);
    void release();
    void onStateChanged(quint64 forGeneration, QAudio::State state);

    AudioOutput* q;
    QAudioSink* sink = nullptr; // child of q; the stream is the sink's child
    DecodingStream* stream = nullptr;
    // Bumped whenever the current sound changes, so late signals and timers of an
    // older sound do nothing.
    quint64 generation = 0;
};

bool AudioOutput::Impl::start(const QString& path)
{
    release();

    SF_INFO info {};
    std::unique_ptr<SNDFILE, SndFileCloser> file(openSoundFile(path, &info));
    if (!file)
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
    QObject::connect(
        newSink, &QAudioSink::stateChanged, q,
        [this, gen](QAudio::State s) { onStateChanged(gen, s); }, Qt::QueuedConnection);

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

AudioOutput::AudioOutput(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Impl>(this))
{ }

AudioOutput::~AudioOutput()
{
    d->release();
    // Sinks still waiting for deleteLater are our children; delete them while this
    // object is whole, because their destructors process events. Their pending
    // deleteLater is withdrawn first: the events a sink's destructor processes would
    // otherwise include its own deferred deletion, and free it a second time.
    QList<QPointer<QAudioSink>> sinks;
    for (QAudioSink* s : findChildren<QAudioSink*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removePostedEvents(s, QEvent::DeferredDelete);
        sinks.append(s);
    }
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
