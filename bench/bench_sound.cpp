// How long after its request a word is heard: the first word after start-up (asked for as
// the first puzzle appears) and later ones (asked for by the arrow), both through the real
// sound output into a private PulseAudio null sink (run-benches starts one, as the sound
// tests do) and heard by parec on the sink's monitor. Each request is the puzzle's own:
// the word comes after the game's 750 ms delay, so 750 ms plus the output's latency is
// on time. Each start is a process of its own (the first sound happens once per process);
// the driver prints medians as "name: value unit".
//
//   (no argument)   the driver
//   --once          one start: prints "first MS" and "later MS" lines
//   --prepare       a fresh process sets up the sound output: how long that holds the
//                   thread it runs on (the interface thread, at the start of the event loop)

#include "app/startup.h"
#include "game/u_operacje.h"
#include "platform/audio_output.h"
#include "platform/system_platform.h"
#include "settings/u_parametry.h"
#include "tests/support/fixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kStarts = 5;
constexpr int kLaterRequests = 3;
constexpr int kLoud = 400; // the recording is a square wave of 8000; silence is 0

[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "\n!!! BENCHMARK FAILED: %s\n\n", why);
    std::exit(1);
}

// Listens to the null sink's monitor and tells when sound began, on the same clock as
// the requests: each block's sample position is tied to the moment it arrived.
class Listener {
public:
    Listener()
    {
        m_clock.start();
        m_parec.start(QStringLiteral("parec"),
            {QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--raw"),
                QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRate),
                QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
        if (!m_parec.waitForStarted(10'000))
            fail("parec did not start (run under tests/audio/with-pulseaudio.sh)");
        if (!runUntil([this] { return m_samples > kRate / 10; }, 20'000))
            fail("parec records nothing");
    }
    ~Listener()
    {
        m_parec.kill();
        m_parec.waitForFinished(5000);
    }
    qint64 nowNs() const { return m_clock.nsecsElapsed(); }

    // From now on, the first loud sample counts.
    void arm()
    {
        pump();
        m_onsetNs = -1;
        m_armed = true;
    }
    // Waits for sound after arm(); its time on nowNs()'s clock.
    qint64 onset(int timeoutMs)
    {
        if (!runUntil([this] { return m_onsetNs >= 0; }, timeoutMs))
            fail("the word was not heard");
        return m_onsetNs;
    }
    // Waits until the line has been quiet for a while.
    void quiet()
    {
        if (!runUntil([this] { return m_quietSamples > kRate / 2; }, 20'000))
            fail("the line never went quiet");
    }

    bool runUntil(const std::function<bool()>& done, int timeoutMs)
    {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            m_parec.waitForReadyRead(5);
            pump();
        }
        return true;
    }

private:
    void pump()
    {
        const qint64 arrived = nowNs();
        m_raw += m_parec.readAllStandardOutput();
        const qsizetype n = m_raw.size() / 2;
        const auto* s = reinterpret_cast<const qint16*>(m_raw.constData());
        for (qsizetype i = 0; i < n; ++i) {
            const bool loud = std::abs(int(s[i])) > kLoud;
            m_quietSamples = loud ? 0 : m_quietSamples + 1;
            if (loud && m_armed && m_onsetNs < 0) {
                // The block arrived now; this sample was played (n - i) samples earlier.
                m_onsetNs = arrived - qint64(n - i) * 1'000'000'000 / kRate;
                m_armed = false;
            }
        }
        m_samples += n;
        m_raw.remove(0, n * 2);
    }

    QElapsedTimer m_clock;
    QProcess m_parec;
    QByteArray m_raw;
    qint64 m_samples = 0;
    qint64 m_quietSamples = 0;
    qint64 m_onsetNs = -1;
    bool m_armed = false;
};

int once(int argc, char** argv)
{
    QApplication app(argc, argv);
    Listener listener;
    fixtures::Workspace ws;
    ws.addPictures(ws.zasoby(), {QStringLiteral("kot.jpg")});
    fixtures::writeWav(ws.zasoby() + QStringLiteral("/kot.wav"), 8000, 8000); // 1 s
    QDir().mkpath(ws.path(QStringLiteral("tmp")));
    qputenv("TEMP", QFile::encodeName(ws.path(QStringLiteral("tmp"))));

    listener.quiet();
    listener.arm();

    // What main() does, step for step: the real platform, the one start-up path, and the
    // window shown right away (the game's delay timer runs from the window's creation).
    platform::SystemPlatform system;
    platform::install(&system);
    TFOperacje* game = startup::createWindows();
    // One picture, again and again.
    FParametry->CBNoRepeat->setChecked(false);
    qint64 asked = listener.nowNs();
    game->show(); // the first puzzle appears and asks for its word
    std::printf("first %.1f\n", double(listener.onset(10'000) - asked) / 1e6);
    for (int i = 0; i < kLaterRequests; ++i) {
        listener.quiet();
        listener.arm();
        asked = listener.nowNs();
        game->BitBtnDalejClick();
        std::printf("later %.1f\n", double(listener.onset(10'000) - asked) / 1e6);
    }
    std::fflush(stdout);
    delete game;
    platform::install(nullptr);
    return 0;
}

int prepareOnly(int argc, char** argv)
{
    QApplication app(argc, argv);
    AudioOutput output;
    QElapsedTimer t;
    t.start();
    output.prepare();
    std::printf("prepare %.1f\n", double(t.nsecsElapsed()) / 1e6);
    std::fflush(stdout);
    return 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

int drive(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::vector<double> first, later, prepare;
    for (int i = 0; i < 2 * kStarts; ++i) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
            {i % 2 ? QStringLiteral("--prepare") : QStringLiteral("--once")});
        if (!child.waitForFinished(120'000) || child.exitCode() != 0)
            fail("a start did not finish");
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> w = line.split(' ');
            if (w.size() == 2 && w[0] == "first")
                first.push_back(w[1].toDouble());
            else if (w.size() == 2 && w[0] == "later")
                later.push_back(w[1].toDouble());
            else if (w.size() == 2 && w[0] == "prepare")
                prepare.push_back(w[1].toDouble());
        }
    }
    if (first.size() != size_t(kStarts) || later.empty() || prepare.empty())
        fail("missing figures");
    std::printf("sound/first-request-to-output: %.1f ms\n", median(first));
    std::printf("sound/later-request-to-output: %.1f ms\n", median(later));
    std::printf("sound/output-set-up: %.1f ms\n", median(prepare));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 2 && QByteArray(argv[1]) == "--once")
        return once(argc, argv);
    if (argc == 2 && QByteArray(argv[1]) == "--prepare")
        return prepareOnly(argc, argv);
    return drive(argc, argv);
}
