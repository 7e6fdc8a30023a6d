// Run through with-pulseaudio.sh: the sound server quits, and a new one starts in its
// place (a desktop session restarting PulseAudio). Sound must come back without a restart
// of the game.

#include "platform/audio_output.h"
#include "tests/audio/audio_fixtures.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

// One slot runs the whole story as a chain in which each step needs the state left by the one
// before. A failing QVERIFY returns from the slot at once, so no later step runs on a half-made
// setup.
class AudioServerReturnTest : public QObject {
    Q_OBJECT

private slots:
    void soundComesBackWithTheServer()
    {
        // The address is used twice: the prefix check here is what lets mid(5) below cut off
        // "unix:", so "unix:/tmp/p/native" becomes the socket path "/tmp/p/native".
        const QString server = qEnvironmentVariable("PULSE_SERVER");
        QVERIFY2(server.startsWith(QStringLiteral("unix:")),
            "run this test through tests/audio/with-pulseaudio.sh");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("kot.wav"));
        // Six seconds outlast the 200 ms before the exit, and leave room for the 3 s capture after
        // the second start.
        QVERIFY(audiotest::writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 440, 6.0));

        AudioOutput out;
        QVERIFY(out.play(path));
        QTest::qWait(200);

        QVERIFY(audiotest::pactl({QStringLiteral("exit")}));
        QTest::qWait(500);
        {
            audiotest::Watchdog watchdog(20s, "play() with the server gone");
            QVERIFY(!out.play(path));
        }

        // The same socket, a new server.
        QProcess pulse;
        pulse.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Staying in the foreground keeps the server a child of this QProcess, so terminate()
        // reaches it. With -n the default script is skipped and just the two modules named here
        // are loaded.
        pulse.start(QStringLiteral("pulseaudio"),
            {QStringLiteral("--daemonize=no"), QStringLiteral("--use-pid-file=no"),
                QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-n"),
                QStringLiteral(
                    "--load=module-null-sink sink_name=klocko_test rate=44100 channels=2"),
                QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=")
                    + server.mid(5),
                QStringLiteral("--log-target=stderr"), QStringLiteral("--log-level=error")});
        QVERIFY(pulse.waitForStarted(10'000));
        bool up = false;
        // A started process may not be listening yet, so pactl is asked until it gets an answer.
        for (QDeadlineTimer deadline(20s); !up && !deadline.hasExpired(); QTest::qWait(100)) {
            up = audiotest::pactl({QStringLiteral("info")}, 5'000);
        }
        QVERIFY2(up, "the new sound server did not start");

        // Sound returns on its own once the game notices the server: no restart, and no
        // more than a few seconds of silence.
        bool played = false;
        // A refused play() only means another try 250 ms later. The watchdog is made anew for each
        // try, so its 20 s cover one call and not the loop.
        for (QDeadlineTimer deadline(30s); !played && !deadline.hasExpired(); QTest::qWait(250)) {
            audiotest::Watchdog watchdog(20s, "play() while the server returns");
            played = out.play(path);
        }
        QVERIFY2(played, "no sound 30 s after the sound server came back");

        // And it is heard: the new server's sink carries the tone.
        QProcess parec;
        parec.start(QStringLiteral("parec"),
            {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                QStringLiteral("--rate=44100"), QStringLiteral("--channels=1"),
                QStringLiteral("--device=klocko_test.monitor")});
        QVERIFY(parec.waitForStarted(10'000));
        QTest::qWait(3000);
        parec.kill();
        parec.waitForFinished(10'000);
        const QByteArray pcm = parec.readAllStandardOutput();
        double loudest = 0;
        // 2205 samples of 2 bytes are 4410 bytes, and 2205 / 44100 is 0.05 s. That holds 22 whole
        // periods of 440 Hz, so the RMS does not hang on the phase.
        const qsizetype window = 2 * 2205; // 50 ms
        // An incomplete last window is left out; with under 4410 bytes loudest stays 0 and the
        // check below fails.
        for (qsizetype at = 0; at + window <= pcm.size(); at += window) {
            double sum = 0;
            for (qsizetype i = at; i < at + window; i += 2) {
                // The low byte comes first. Without the quint8 casts a negative char would spread
                // its sign over the high byte; bytes 00 FF give 0xFF00, which is -256.
                const auto v = qint16(quint8(pcm[i]) | (quint8(pcm[i + 1]) << 8));
                sum += double(v) * v;
            }
            // The maximum is kept, not the mean, so silence at either end of the capture cannot
            // hide the tone.
            loudest = std::max(loudest, std::sqrt(sum / (window / 2)));
        }
        // Playback and server are stopped before the check, because a failing QVERIFY2 would
        // return past them.
        out.stop();
        pulse.terminate();
        pulse.waitForFinished(10'000);
        QVERIFY2(loudest > 500,
            qPrintable(QStringLiteral("the tone is not heard (loudest %1 RMS in %2 bytes)")
                           .arg(loudest)
                           .arg(pcm.size())));
    }
};

QTEST_MAIN(AudioServerReturnTest)
#include "test_audio_server_return.moc"
