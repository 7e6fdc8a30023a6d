// The workshop's recording path for real: a private PulseAudio server whose default
// source is a 440 Hz sine tone (see with-pulseaudio.sh). The source is muted before and
// after the tone, so the saved word must hold the tone with the silence cut away.

#include "tests/audio/audio_fixtures.h"
#include "tests/support/recording_platform.h"
#include "workshop/recording_cleanup.h"
#include "workshop/word_recorder.h"
#include "workshop/workshop_window.h"

#include <QProcess>
#include <QtTest>

#include <sndfile.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr double kToneHz = 440;

using audiotest::pactl;

// The sine source takes a change of its mute only while it is suspended: suspend it,
// change, resume.
bool mute(bool on)
{
    const QString mic = QStringLiteral("klocko_mic");
    return pactl({QStringLiteral("suspend-source"), mic, QStringLiteral("1")})
        && pactl({QStringLiteral("set-source-mute"), mic,
            on ? QStringLiteral("1") : QStringLiteral("0")})
        && pactl({QStringLiteral("suspend-source"), mic, QStringLiteral("0")});
}

// Share of the energy of `s` at `hz` (Goertzel), 0..1.
double toneShare(const std::vector<short>& s, double hz, int rate)
{
    const double w = 2 * std::numbers::pi * hz / rate;
    double s1 = 0, s2 = 0, energy = 0;
    for (const short v : s) {
        const double x = v;
        const double s0 = x + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s0;
        energy += x * x;
    }
    const double power = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
    return energy > 0 ? 2 * power / (double(s.size()) * energy) : 0;
}

} // namespace

class WorkshopRecordingTest : public QObject {
    Q_OBJECT
private slots:
    void recordsTheToneWithoutTheSilenceAround();
};

void WorkshopRecordingTest::recordsTheToneWithoutTheSilenceAround()
{
    RecordingPlatform sys;
    QTemporaryDir dir;
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    QVERIFY(img.save(dir.filePath(u"kot.jpg"_s)));
    QVERIFY2(mute(true), "pactl cannot reach the private server's sine source");

    WorkshopWindow w(dir.path());
    w.LWObrazki->setCurrentItem(w.itemOf("kot"));
    QCOMPARE(w.selectedWord(), QByteArray("kot"));
    w.BNagraj->click();
    QVERIFY2(sys.errors.isEmpty(), qPrintable(sys.errors.join(u'\n')));
    QVERIFY(w.recorder()->isRecording());
    QCOMPARE(w.BNagraj->text(), QString(u"■ Zatrzymaj"_s));

    // Quiet, then the tone, then quiet again; the meter follows what it hears.
    QSignalSpy meter(w.PBPoziom, &QProgressBar::valueChanged);
    QTest::qWait(800);
    QVERIFY(mute(false));
    QTest::qWait(800);
    QVERIFY(mute(true));
    QTest::qWait(800);
    w.BNagraj->click();
    QVERIFY(!w.recorder()->isRecording());
    QVERIFY2(sys.errors.isEmpty(), qPrintable(sys.errors.join(u'\n')));
    QList<int> levels;
    for (const QList<QVariant>& change : meter)
        levels << change.first().toInt();
    // It rose with the tone (a 0.5 full-scale sine) and fell back at rest.
    QVERIFY2(!levels.isEmpty() && *std::max_element(levels.begin(), levels.end()) >= 40,
        qPrintable(QString(u"meter changes: %1"_s).arg(levels.size())));
    QCOMPARE(w.PBPoziom->value(), 0);

    SF_INFO info {};
    SNDFILE* f
        = sf_open(QFile::encodeName(dir.filePath(u"kot.wav"_s)).constData(), SFM_READ, &info);
    QVERIFY2(f, "no recording saved");
    QCOMPARE(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    QCOMPARE(info.channels, 1);
    QCOMPARE(info.samplerate, 44100);
    std::vector<short> s(size_t(info.frames));
    QCOMPARE(sf_read_short(f, s.data(), info.frames), info.frames);
    sf_close(f);

    // What is left is the tone and the kept margins: the quiet recorded before and after
    // it (most of a second each) is gone. Its length is not checked: a resumed sine source
    // makes up for the time it was suspended.
    const double seconds = double(s.size()) / info.samplerate;
    QVERIFY2(seconds > 0.3, qPrintable(QString::number(seconds)));
    const workshop::CleanupRules rules;
    const auto loud = [](short v) { return std::abs(int(v)) > 3000; };
    const size_t first = size_t(std::find_if(s.begin(), s.end(), loud) - s.begin());
    const size_t last = size_t(s.rend() - std::find_if(s.rbegin(), s.rend(), loud));
    const size_t slack = size_t(rules.marginSamples) + 441; // the margin and 10 ms
    QVERIFY2(first <= slack, qPrintable(QString(u"silence before: %1 samples"_s).arg(first)));
    QVERIFY2(s.size() - last <= slack,
        qPrintable(QString(u"silence after: %1 samples"_s).arg(s.size() - last)));
    // The tone, at the normalised peak.
    const std::vector<short> middle(
        s.begin() + std::ptrdiff_t(first), s.begin() + std::ptrdiff_t(last));
    QVERIFY2(toneShare(middle, kToneHz, info.samplerate) > 0.8,
        qPrintable(QString::number(toneShare(middle, kToneHz, info.samplerate))));
    int peak = 0;
    for (const short v : s)
        peak = std::max(peak, std::abs(int(v)));
    QVERIFY(std::abs(peak - rules.peak) <= 2);
    QVERIFY(w.BOdsluchaj->isEnabled());
    QVERIFY(!w.itemOf("kot")->text().contains(u"bez nagrania"_s));

    // Played back through the game's sound output.
    w.BOdsluchaj->click();
    QCOMPARE(sys.sounds.size(), 1);
    QCOMPARE(sys.sounds.first().path, dir.filePath(u"kot.wav"_s));
}

QTEST_MAIN(WorkshopRecordingTest)
#include "test_workshop_recording.moc"
