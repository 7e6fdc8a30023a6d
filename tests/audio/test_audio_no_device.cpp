// Run with PULSE_SERVER naming a socket that does not exist: no sound server at all.

#include "platform/audio_output.h"
#include "tests/audio/audio_fixtures.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::chrono_literals;

class AudioNoDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void playFailsQuietly()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("pies.wav"));
        QVERIFY(audiotest::writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 440, 1.0));

        AudioOutput out;
        {
            audiotest::Watchdog watchdog(20s, "play() without a sound server");
            QVERIFY(!out.play(path));
            // A second call meets Qt's audio engine after its failed connection.
            QVERIFY(!out.play(path));
        }
        out.stop();
        // Guards the premise: a server reached after all would make this test moot.
        QVERIFY2(QMediaDevices::defaultAudioOutput().isNull(),
            "an audio output exists; PULSE_SERVER must name a missing socket");
    }
};

QTEST_MAIN(AudioNoDeviceTest)
#include "test_audio_no_device.moc"
