#pragma once
// Records a word from the default microphone: 16-bit mono at 44.1 kHz, kept in memory
// (a word lasts seconds) and handed over whole when recording stops.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QAudioSource;
class QIODevice;

namespace workshop {

class WordRecorder : public QObject {
    Q_OBJECT
public:
    // A word never needs more; a forgotten recording stops by itself.
    static constexpr int kMaxSeconds = 30;

    explicit WordRecorder(QObject* parent = nullptr);
    ~WordRecorder() override;

    // Starts recording; false with a Polish message when there is no usable microphone.
    bool start(QString* error);
    // Stops and returns everything recorded since start.
    std::vector<int16_t> stop();
    bool isRecording() const { return m_source != nullptr; }

    // The text shown when no microphone can be used.
    static QString noMicrophoneText();

    // Takes raw 16-bit samples as the audio source delivers them.
    void take(const char* data, qint64 size);

signals:
    // The loudest sample of the latest piece, 0..100 % of full scale.
    void levelChanged(int percent);
    // The recording stopped by itself (too long) or the microphone went away.
    void interrupted(const QString& reason);

private:
    void stateChanged();

    std::unique_ptr<QAudioSource> m_source;
    QIODevice* m_input = nullptr;
    std::vector<int16_t> m_samples;
    QByteArray m_pending; // an odd byte left from the last read
};

} // namespace workshop
