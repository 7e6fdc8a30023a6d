// Run through with-pulseaudio.sh: the sound server quits while a sound is playing.

#include "platform/audio_output.h"
#include "tests/audio/audio_fixtures.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::chrono_literals;

class AudioServerLossTest : public QObject {
    Q_OBJECT

private slots:
    void serverQuitsMidSound()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("pies.wav"));
        QVERIFY(audiotest::writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 440, 5.0));

        AudioOutput out;
        QVERIFY(out.play(path));
        QTest::qWait(300); // let it play a little; how much does not matter

        QVERIFY(audiotest::pactl({QStringLiteral("exit")}));
        // Let the sink notice: its failure arrives through the event loop.
        QTest::qWait(500);

        {
            audiotest::Watchdog watchdog(20s, "play() after the server quit");
            QVERIFY(!out.play(path));
        }
        out.stop();
    }
};

QTEST_MAIN(AudioServerLossTest)
#include "test_audio_server_loss.moc"
