// Plays through a real PulseAudio server (see with-pulseaudio.sh) and listens to what
// came out of its null sink with parec, so every check is about sound actually played.

#include "platform/audio_output.h"
#include "tests/audio/audio_fixtures.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;
using audiotest::Watchdog;
using audiotest::writeTone;

namespace {

constexpr int kRecordRate = 44100;
// 50 ms: every tone used here fits a whole number of cycles, so a pure tone scores ~1.
constexpr int kWindow = kRecordRate / 20;
constexpr int kWindowsPerSecond = kRecordRate / kWindow;
// The tones are written at 0.3 of full scale (~7000 RMS); silence is 0.
constexpr double kLoudRms = 500;
// Share of a window's energy at a frequency above which that tone counts as heard.
constexpr double kHeardShare = 0.5;

constexpr int kWav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

// Records the default sink's monitor with parec for the whole run (the first samples
// take a second or two to come, so one recorder serves every test) and cuts what it
// hears into windows, each scored for how much of its energy sits at each tone listened for.
class Recorder {
public:
    struct Window {
        double rms = 0;
        std::vector<double> share; // one per tone
    };

    ~Recorder()
    {
        if (proc_.state() != QProcess::NotRunning) {
            proc_.kill();
            proc_.waitForFinished(10'000);
        }
    }

    bool start(QString* error)
    {
        proc_.start(QStringLiteral("parec"),
            {QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--raw"),
                QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRecordRate),
                QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        if (!proc_.waitForStarted(10'000)) {
            *error = QStringLiteral("parec did not start: ") + proc_.errorString();
            return false;
        }
        if (!runUntil([this] { return !windows_.empty(); })) {
            *error = QStringLiteral("parec records nothing: ")
                + QString::fromLocal8Bit(proc_.readAllStandardError());
            return false;
        }
        return true;
    }

    // Starts a fresh recording that scores the given tones, once the line is quiet:
    // what an earlier test left on its way out must not count here.
    bool listen(std::vector<double> tonesHz)
    {
        tones_ = std::move(tonesHz);
        windows_.clear();
        const bool quiet = runUntil([this] {
            return windows_.size() >= 4 && std::none_of(windows_.end() - 4, windows_.end(), isLoud);
        });
        windows_.clear();
        return quiet;
    }

    // Runs the event loop, which keeps the sound fed, until `done` holds.
    // False if the recorder died or the (generous) deadline passed.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 20s)
    {
        const QDeadlineTimer deadline(timeout);
        for (;;) {
            pump();
            if (done())
                return true;
            if (deadline.hasExpired() || proc_.state() == QProcess::NotRunning)
                return false;
            QTest::qWait(10);
        }
    }

    // Windows recorded so far; this is the recording's position, in windows.
    int position()
    {
        pump();
        return int(windows_.size());
    }

    // Windows from `from` on in which tone `tone` dominates.
    int heard(size_t tone, int from = 0) const
    {
        int n = 0;
        for (size_t i = size_t(std::max(0, from)); i < windows_.size(); ++i)
            n += isHeard(windows_[i], tone);
        return n;
    }

    int firstHeard(size_t tone) const
    {
        for (size_t i = 0; i < windows_.size(); ++i)
            if (isHeard(windows_[i], tone))
                return int(i);
        return -1;
    }

    const std::vector<Window>& windows() const { return windows_; }

    static bool isLoud(const Window& w) { return w.rms > kLoudRms; }

    // One character per window, for failure messages: '.' quiet, 'a'/'b'/... the tone
    // heard, '?' loud but no single tone.
    QString timeline() const
    {
        QString s;
        for (const Window& w : windows_) {
            QChar c = QLatin1Char(isLoud(w) ? '?' : '.');
            for (size_t t = 0; t < tones_.size(); ++t)
                if (isHeard(w, t))
                    c = QLatin1Char(char('a' + t));
            s += c;
        }
        return s;
    }

private:
    static bool isHeard(const Window& w, size_t tone)
    {
        return isLoud(w) && w.share[tone] > kHeardShare;
    }

    void pump()
    {
        raw_ += proc_.readAllStandardOutput();
        const qsizetype bytes = qsizetype(kWindow) * 2;
        qsizetype used = 0;
        for (; raw_.size() - used >= bytes; used += bytes)
            windows_.push_back(score(reinterpret_cast<const qint16*>(raw_.constData() + used)));
        raw_.remove(0, used);
    }

    // Goertzel at each tone, as a share of the window's energy.
    Window score(const qint16* x) const
    {
        Window w;
        double energy = 0;
        for (int i = 0; i < kWindow; ++i)
            energy += double(x[i]) * x[i];
        w.rms = std::sqrt(energy / kWindow);
        for (double hz : tones_) {
            const double coeff = 2 * std::cos(2 * std::numbers::pi * hz / kRecordRate);
            double s1 = 0, s2 = 0;
            for (int i = 0; i < kWindow; ++i) {
                const double s0 = x[i] + coeff * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
            w.share.push_back(energy > 0 ? 2 * power / (kWindow * energy) : 0.0);
        }
        return w;
    }

    std::vector<double> tones_;
    QProcess proc_;
    QByteArray raw_;
    std::vector<Window> windows_;
};

qint64 residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

bool playWithin(AudioOutput& out, const QString& path, const char* what)
{
    Watchdog watchdog(10s, std::string("play() of ") + what);
    return out.play(path);
}

} // namespace

class AudioOutputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cutsThePreviousSound();
    void stopSilences();
    void rereadsTheFileAndOutlivesTheLastOne();
    void playsWhatLibsndfileDecodes_data();
    void playsWhatLibsndfileDecodes();
    void refusesWhatItCannotPlay_data();
    void refusesWhatItCannotPlay();
    void longFileIsStreamed();
    void endsRightAfterASoundWasCut();

private:
    QString file(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    Recorder rec_;
};

void AudioOutputTest::initTestCase()
{
    QVERIFY(dir_.isValid());
    // Fail, not skip: without a server every check below would be about nothing.
    QVERIFY2(!QMediaDevices::defaultAudioOutput().isNull(),
        "no audio output; run this test through tests/audio/with-pulseaudio.sh");
    QString error;
    QVERIFY2(rec_.start(&error), qPrintable(error));
}

void AudioOutputTest::cutsThePreviousSound()
{
    const QString first = file(QStringLiteral("a.wav"));
    const QString second = file(QStringLiteral("b.wav"));
    QVERIFY(writeTone(first, kWav16, 44100, 1, 440, 6.0));
    QVERIFY(writeTone(second, kWav16, 44100, 1, 1000, 1.0));

    QVERIFY2(rec_.listen({440, 1000}), "the line never went quiet");
    AudioOutput out;

    QVERIFY(playWithin(out, first, "the first tone"));
    QVERIFY2(rec_.runUntil([&] { return rec_.heard(0) >= 4; }),
        qPrintable(u"the first tone never arrived: "_s + rec_.timeline()));
    QVERIFY(playWithin(out, second, "the second tone"));
    const int secondAt = rec_.position();
    QVERIFY(rec_.runUntil([&] { return rec_.position() >= secondAt + 3 * kWindowsPerSecond; }));

    const QString timeline = rec_.timeline();
    const int b = rec_.firstHeard(1);
    QVERIFY2(b >= 0 && rec_.heard(1) >= kWindowsPerSecond * 6 / 10,
        qPrintable(u"the second tone is missing or short: "_s + timeline));
    for (int i = b + 1; i < int(rec_.windows().size()); ++i) {
        const Recorder::Window& w = rec_.windows()[size_t(i)];
        QVERIFY2(!Recorder::isLoud(w) || w.share[0] < 0.15,
            qPrintable(QStringLiteral("the first tone sounds with the second (window %1): %2")
                           .arg(i)
                           .arg(timeline)));
    }
    // Played on uncut, the six-second tone would fill the whole recording after the switch.
    QVERIFY2(rec_.heard(0) < 2 * kWindowsPerSecond,
        qPrintable(u"the first tone went on: "_s + timeline));
}

void AudioOutputTest::stopSilences()
{
    const QString path = file(QStringLiteral("long.wav"));
    QVERIFY(writeTone(path, kWav16, 44100, 1, 440, 6.0));

    QVERIFY2(rec_.listen({440}), "the line never went quiet");
    AudioOutput out;
    QVERIFY(playWithin(out, path, "a tone"));
    QVERIFY2(rec_.runUntil([&] { return rec_.heard(0) >= 4; }),
        qPrintable(u"the tone never arrived: "_s + rec_.timeline()));

    out.stop();
    const int stoppedAt = rec_.position();
    QVERIFY(rec_.runUntil([&] { return rec_.position() >= stoppedAt + 3 * kWindowsPerSecond; }));
    const int settled = stoppedAt + 3 * kWindowsPerSecond / 2;
    for (int i = settled; i < int(rec_.windows().size()); ++i)
        QVERIFY2(!Recorder::isLoud(rec_.windows()[size_t(i)]),
            qPrintable(QStringLiteral("still sounding %1 s after stop(): %2")
                           .arg(double(i - stoppedAt) / kWindowsPerSecond)
                           .arg(rec_.timeline())));
}

// The same path twice: the second play() must hear the file as it is now. The first
// sound ends on its own just before; tidying up after it must not touch the new one.
void AudioOutputTest::rereadsTheFileAndOutlivesTheLastOne()
{
    const QString path = file(QStringLiteral("kura.wav"));
    QVERIFY(writeTone(path, kWav16, 44100, 1, 440, 0.3));

    QVERIFY2(rec_.listen({440, 1000}), "the line never went quiet");
    AudioOutput out;

    QVERIFY(playWithin(out, path, "a short tone"));
    QVERIFY2(rec_.runUntil([&] { return rec_.heard(0) >= 3; }),
        qPrintable(u"the short tone never arrived: "_s + rec_.timeline()));
    // Its end: a few quiet windows after it.
    QVERIFY2(rec_.runUntil([&] {
        const auto& w = rec_.windows();
        return w.size() >= 4 && std::none_of(w.end() - 4, w.end(), Recorder::isLoud);
    }),
        qPrintable(u"the short tone did not end: "_s + rec_.timeline()));

    QVERIFY(writeTone(path, kWav16, 44100, 1, 1000, 1.5));
    QVERIFY(playWithin(out, path, "the rewritten file"));
    const int from = rec_.position();
    QVERIFY(rec_.runUntil([&] { return rec_.position() >= from + 3 * kWindowsPerSecond; }));
    QVERIFY2(rec_.heard(0, from) == 0,
        qPrintable(u"the old contents played again: "_s + rec_.timeline()));
    QVERIFY2(rec_.heard(1, from) >= kWindowsPerSecond * 12 / 10,
        qPrintable(u"the new contents are missing or cut short: "_s + rec_.timeline()));
}

void AudioOutputTest::playsWhatLibsndfileDecodes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sfFormat");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("hz");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("deviceRefuses");

    QTest::newRow("16-bit WAV") << "pies.wav" << kWav16 << 44100 << 1 << 440.0 << 0.8 << false;
    QTest::newRow("float WAV, 48 kHz stereo")
        << "kot.wav" << int(SF_FORMAT_WAV | SF_FORMAT_FLOAT) << 48000 << 2 << 660.0 << 0.8 << false;
    QTest::newRow("8-bit WAV, 8 kHz") << "mysz.wav" << int(SF_FORMAT_WAV | SF_FORMAT_PCM_U8) << 8000
                                      << 1 << 880.0 << 0.8 << false;
    QTest::newRow("FLAC named .wav, Polish name")
        << "źdźbło żaby.wav" << int(SF_FORMAT_FLAC | SF_FORMAT_PCM_16) << 44100 << 1 << 1000.0
        << 0.8 << false;
    QTest::newRow("Ogg Vorbis named .wav") << "sowa.wav" << int(SF_FORMAT_OGG | SF_FORMAT_VORBIS)
                                           << 44100 << 2 << 1500.0 << 0.8 << false;
    QTest::newRow("MP3 named .wav") << "osa.wav" << int(SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III)
                                    << 44100 << 1 << 440.0 << 0.8 << false;
    // Shorter than the sink's start-up buffer.
    QTest::newRow("120 ms clip") << "ćma.wav" << kWav16 << 44100 << 1 << 1000.0 << 0.12 << false;
    QTest::newRow("40 channels") << "chór.wav" << kWav16 << 44100 << 40 << 660.0 << 0.8 << true;
    QTest::newRow("1 MHz") << "nietoperz.wav" << kWav16 << 1'000'000 << 1 << 1000.0 << 0.8 << true;
}

void AudioOutputTest::playsWhatLibsndfileDecodes()
{
    QFETCH(QString, name);
    QFETCH(int, sfFormat);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(double, hz);
    QFETCH(double, seconds);
    QFETCH(bool, deviceRefuses);

    const QString path = file(name);
    QVERIFY(writeTone(path, sfFormat, rate, channels, hz, seconds));
    if (deviceRefuses) {
        QAudioFormat asIs;
        asIs.setSampleRate(rate);
        asIs.setChannelCount(channels);
        asIs.setSampleFormat(QAudioFormat::Int16);
        QVERIFY2(!QMediaDevices::defaultAudioOutput().isFormatSupported(asIs),
            "the device takes this file as it is, so the conversion goes untested");
    }

    QVERIFY2(rec_.listen({hz}), "the line never went quiet");
    AudioOutput out;
    QVERIFY(playWithin(out, path, "a tone"));
    const int wanted = std::max(1, int(seconds * kWindowsPerSecond * 0.6));
    QVERIFY2(rec_.runUntil([&] { return rec_.heard(0) >= wanted; }, 15s),
        qPrintable(QStringLiteral("%1 Hz not heard for %2 windows: %3")
                       .arg(hz)
                       .arg(wanted)
                       .arg(rec_.timeline())));
}

void AudioOutputTest::refusesWhatItCannotPlay_data()
{
    QTest::addColumn<QString>("path");

    const QString good = file(QStringLiteral("dobry.wav"));
    QVERIFY(writeTone(good, kWav16, 44100, 1, 440, 0.2));
    QFile goodFile(good);
    QVERIFY(goodFile.open(QIODevice::ReadOnly));
    const QByteArray goodBytes = goodFile.readAll();

    auto put = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    auto link = [](const QString& target, const QString& at) {
        return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData())
            == 0;
    };

    // Nobody ever opens the FIFO for writing: an open for reading would wait for ever.
    const QString fifo = file(QStringLiteral("fifo.wav"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QTest::newRow("FIFO") << fifo;
    QVERIFY(link(fifo, file(QStringLiteral("link-to-fifo.wav"))));
    QTest::newRow("link to a FIFO") << file(QStringLiteral("link-to-fifo.wav"));

    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("folder.wav")));
    QTest::newRow("folder") << file(QStringLiteral("folder.wav"));
    QVERIFY(link(file(QStringLiteral("folder.wav")), file(QStringLiteral("link-to-folder.wav"))));
    QTest::newRow("link to a folder") << file(QStringLiteral("link-to-folder.wav"));
    QVERIFY(link(QStringLiteral("/dev/zero"), file(QStringLiteral("zero.wav"))));
    QTest::newRow("link to /dev/zero") << file(QStringLiteral("zero.wav"));
    QVERIFY(link(file(QStringLiteral("gone.wav")), file(QStringLiteral("dangling.wav"))));
    QTest::newRow("dangling link") << file(QStringLiteral("dangling.wav"));
    QTest::newRow("missing file") << file(QStringLiteral("nic.wav"));

    QVERIFY(put(file(QStringLiteral("empty.wav")), {}));
    QTest::newRow("empty file") << file(QStringLiteral("empty.wav"));
    QVERIFY(put(file(QStringLiteral("text.wav")), "To nie jest dźwięk.\n"));
    QTest::newRow("text named .wav") << file(QStringLiteral("text.wav"));
    QVERIFY(put(file(QStringLiteral("cut.wav")), goodBytes.left(30)));
    QTest::newRow("header cut short") << file(QStringLiteral("cut.wav"));
}

void AudioOutputTest::refusesWhatItCannotPlay()
{
    QFETCH(QString, path);
    AudioOutput out;
    QVERIFY(!playWithin(out, path, QTest::currentDataTag()));
}

// A ten-minute WAV is 53 MB once decoded; playing it must cost a small buffer.
void AudioOutputTest::longFileIsStreamed()
{
    const QString path = file(QStringLiteral("dziesięć minut.wav"));
    QVERIFY(writeTone(path, kWav16, 44100, 1, 440, 600.0));

    QVERIFY2(rec_.listen({440}), "the line never went quiet");
    AudioOutput out;
    const qint64 before = residentKb();
    QVERIFY(playWithin(out, path, "a ten-minute file"));
    QVERIFY2(rec_.runUntil([&] { return rec_.heard(0) >= 10; }),
        qPrintable(u"the long file is not heard: "_s + rec_.timeline()));
    const qint64 after = residentKb();
    QVERIFY(before > 0 && after > 0);
    QVERIFY2(after - before < 20 * 1024,
        qPrintable(
            QStringLiteral("playing grew the process by %1 MB").arg((after - before) / 1024)));
}

// The program ends right after a sound was cut: the window's last event played a new
// sound, the event loop stopped before it ran the old sink's deleteLater, and the audio
// output goes with the platform at the end of main(). Each sink must be freed once; the
// events a sink's destructor processes must not free it a second time.
void AudioOutputTest::endsRightAfterASoundWasCut()
{
    const QString path = file(QStringLiteral("koniec.wav"));
    QVERIFY(writeTone(path, kWav16, 44100, 1, 440, 2.0));
    auto out = std::make_unique<AudioOutput>();
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        QVERIFY(playWithin(*out, path, "a tone"));
        QVERIFY(playWithin(*out, path, "the tone again"));
        loop.quit();
    });
    loop.exec();
    Watchdog watchdog(10s, "the audio output's destructor");
    out.reset();
}

QTEST_MAIN(AudioOutputTest)
#include "test_audio_output.moc"
