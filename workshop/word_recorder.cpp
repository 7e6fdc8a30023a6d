/*
 * Records from the default microphone into memory. start() opens the audio source on a small
 * QIODevice whose writes land in take(), which collects samples and reports their level; stop()
 * takes the source down and hands the samples over. m_source doubles as the "recording" flag, so
 * it is set only between a successful start() and stop().
 */
#include "workshop/word_recorder.h"

#include "workshop/recording_cleanup.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QByteArray>
#include <QMediaDevices>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace workshop {

namespace {

// Hands whatever the microphone delivers to the recorder.
class SampleSink final : public QIODevice {
public:
    explicit SampleSink(WordRecorder* recorder)
        : m_recorder(recorder)
    { }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        // The whole piece is reported as written, since take() keeps even an odd last byte.
        m_recorder->take(data, size);
        return size;
    }

private:
    WordRecorder* m_recorder;
};

} // namespace

WordRecorder::WordRecorder(QObject* parent)
    : QObject(parent)
{ }

WordRecorder::~WordRecorder()
{
    // A recording still running when the workshop closes is dropped.
    if (m_source)
        m_source->stop();
    // The source writes into m_input, so it must be gone before the device is deleted.
    m_source.reset();
    delete m_input;
}

QString WordRecorder::noMicrophoneText()
{
    return tr("Nie znaleziono mikrofonu, więc nie można nagrać słowa. Podłącz "
              "mikrofon i spróbuj jeszcze raz. Obrazki można dodawać, zmieniać i "
              "usuwać także bez mikrofonu.");
}

bool WordRecorder::start(QString* error)
{
    // A second call leaves the running recording and its samples alone. `error` must not be null:
    // it is written on failure without a test.
    if (m_source)
        return true;
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) {
        *error = noMicrophoneText();
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(kRecordingRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        *error = tr("Mikrofon „%1” nie nagrywa dźwięku mono 44,1 kHz. Wybierz inny "
                    "mikrofon w ustawieniach dźwięku systemu.")
                     .arg(device.description());
        return false;
    }
    m_samples.clear();
    m_samples.reserve(size_t(kRecordingRate) * 4);
    m_pending.clear();
    m_source = std::make_unique<QAudioSource>(device, format);
    m_source->setBufferSize(kRecordingRate / 10 * 2); // 100 ms: a lively level meter
    // Qt writes into our device as the data comes (push mode): the pull mode of Qt's
    // PulseAudio source stops delivering after its first read.
    m_input = new SampleSink(this);
    m_input->open(QIODevice::WriteOnly);
    m_source->start(m_input);
    // QAudioSource::start returns nothing, so failure shows only here. Clearing m_source makes
    // isRecording() false again.
    if (m_source->error() != QAudio::NoError) {
        delete m_input;
        m_source.reset();
        m_input = nullptr;
        *error = noMicrophoneText();
        return false;
    }
    connect(m_source.get(), &QAudioSource::stateChanged, this, &WordRecorder::stateChanged);
    return true;
}

void WordRecorder::take(const char* data, qint64 size)
{
    // Pieces may split a sample: 5 bytes give 2 samples and leave 1 byte, and 3 more bytes then
    // give the next 2.
    m_pending.append(data, size);
    const qsizetype whole = m_pending.size() / 2;
    if (whole == 0)
        return;
    const size_t old = m_samples.size();
    m_samples.resize(old + size_t(whole));
    std::memcpy(m_samples.data() + old, m_pending.constData(), size_t(whole) * 2);
    m_pending.remove(0, whole * 2);
    int peak = 0;
    for (size_t i = old; i < m_samples.size(); ++i)
        peak = std::max(peak, std::abs(int(m_samples[i])));
    // Widening to int before abs keeps -32768 from overflowing; it gives 3276800 / 32767 = 100. A
    // peak of 16384 gives 50.
    emit levelChanged(std::min(100, peak * 100 / 32767));
    // At 44100 Hz the limit is 1323000 samples. This only signals; the source runs until stop() is
    // called.
    if (m_samples.size() >= size_t(kRecordingRate) * kMaxSeconds)
        emit interrupted(
            tr("Nagranie trwało już %1 sekund i zostało zatrzymane.").arg(kMaxSeconds));
}

void WordRecorder::stateChanged()
{
    if (m_source && m_source->state() == QAudio::StoppedState
        && m_source->error() != QAudio::NoError)
        emit interrupted(tr("Mikrofon przestał działać w czasie nagrywania."));
}

std::vector<int16_t> WordRecorder::stop()
{
    if (!m_source)
        return {};
    // Disconnected first, so that the state change caused by stopping does not come back to
    // stateChanged().
    disconnect(m_source.get(), nullptr, this, nullptr);
    m_source->stop();
    m_source.reset();
    delete m_input;
    m_input = nullptr;
    emit levelChanged(0);
    // Moved out without a copy; start() clears the vector before using it again.
    return std::move(m_samples);
}

} // namespace workshop
