// The default picture folder as committed: every listed word has its picture and its
// recording, everything decodes, every name passes the game's own check, nothing stray;
// every letter and digraph has an audible, trimmed, normalised sound.

#include "game/name_check.h"
#include "game/picture_catalogue.h"
#include "game/word_rules.h"
#include "platform/sound_probe.h"

#include <sndfile.h>

#include <algorithm>

#include <QImageReader>
#include <QtTest>

using namespace Qt::StringLiterals;

#ifndef KLOCKO_SOURCE_DIR
#error "KLOCKO_SOURCE_DIR must name the repository"
#endif

class ZasobyTest : public QObject {
    Q_OBJECT
private slots:
    void folderMatchesTheWordList();
    void letterSoundsAreAudibleAndShort();
    void rewardsAreHeardAboveTheWrongSound();
};

void ZasobyTest::folderMatchesTheWordList()
{
    const QString root = QStringLiteral(KLOCKO_SOURCE_DIR);
    const QString zasoby = root + u"/Zasoby"_s;
    QFile list(root + u"/scripts/zasoby/words.tsv"_s);
    QVERIFY(list.open(QIODevice::ReadOnly));
    QStringList words;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        words << line.section(u'\t', 0, 0);
    }
    QCOMPARE(words.size(), 115);

    QSet<QString> expected {u"LICENSE"_s, u"oklaski.wav"_s, u"okrzyk_tryumfu.wav"_s, u"zle.wav"_s,
        u"plusk_curbed.wav"_s, u"podzialy.txt"_s, u"gloski"_s};
    for (const QString& w : words) {
        QCOMPARE(w, w.normalized(QString::NormalizationForm_C));
        expected << w + u".jpg"_s << w + u".wav"_s;
    }
    const QStringList present = QDir(zasoby).entryList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(QSet<QString>(present.begin(), present.end()), expected);

    // The game lists exactly the listed pictures and accepts every name.
    PictureCatalogue catalogue;
    catalogue.setDirectory(zasoby);
    QCOMPARE(catalogue.count(), int(words.size()));
    QVERIFY(catalogue.undecodableNames().isEmpty());
    for (const QByteArray& name : catalogue.items()) {
        const QByteArray word = rules::wordOfFileName(name);
        QVERIFY2(rules::checkWord(word) == rules::NameProblem::None, name.constData());
        QCOMPARE(int(rules::countLetters(word)), rules::wordCharCount(word));
    }

    for (const QString& w : words) {
        QImageReader reader(zasoby + u"/"_s + w + u".jpg"_s);
        const QImage img = reader.read();
        QVERIFY2(!img.isNull(), qPrintable(w));
        QCOMPARE(img.size(), QSize(600, 600));
        const SoundProbe rec = probeSound(zasoby + u"/"_s + w + u".wav"_s);
        QVERIFY2(rec.ok, qPrintable(w));
        QVERIFY2(rec.seconds() > 0.3 && rec.seconds() < 2.5, qPrintable(w));
    }
    for (const char* effect :
        {"oklaski.wav", "okrzyk_tryumfu.wav", "zle.wav", "plusk_curbed.wav"}) {
        const SoundProbe s = probeSound(zasoby + u"/"_s + QLatin1String(effect));
        QVERIFY2(s.ok, effect);
        QVERIFY2(s.seconds() < 2.0, effect);
    }
}

// Catches a reward the child hears less than the wrong-answer sound: each reward is at
// least as loud (RMS over the whole sound) and at least as long.
void ZasobyTest::rewardsAreHeardAboveTheWrongSound()
{
    const QString zasoby = QStringLiteral(KLOCKO_SOURCE_DIR "/Zasoby/");
    const SoundProbe wrong = probeSound(zasoby + u"zle.wav"_s);
    QVERIFY(wrong.ok);
    for (const char* reward : {"oklaski.wav", "okrzyk_tryumfu.wav"}) {
        const SoundProbe s = probeSound(zasoby + QLatin1String(reward));
        QVERIFY2(s.ok, reward);
        QVERIFY2(s.rmsDb >= wrong.rmsDb,
            qPrintable(QString(u"%1 at %2 dBFS, the wrong sound at %3"_s)
                           .arg(QLatin1String(reward))
                           .arg(s.rmsDb)
                           .arg(wrong.rmsDb)));
        QVERIFY2(s.seconds() >= wrong.seconds(), reward);
    }
}

// Catches a silent or missing sound (espeak-ng says nothing for a lone voiced stop), one
// left untrimmed or unnormalised, a letter's name instead of its sound (far longer), a
// sound too short to be heard as one (a 46 ms "t", a 69 ms "n"), and stray files.
void ZasobyTest::letterSoundsAreAudibleAndShort()
{
    const QString folder = QStringLiteral(KLOCKO_SOURCE_DIR "/Zasoby/gloski");
    const QStringList units = QStringLiteral(
        "a ą b c ć d e ę f g h i j k l ł m n ń o ó p r s ś t u w y z ź ż ch cz dz dź dż rz sz")
                                  .split(u' ');
    // The sounds a speaker can hold: vowels, nasals, liquids and fricatives.
    const QStringList held
        = QStringLiteral("a ą e ę i o ó u y f h j l ł m n ń r s ś w z ź ż ch rz sz").split(u' ');
    QSet<QString> expected;
    for (const QString& u : units)
        expected << u + u".wav"_s;
    const QStringList present = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QCOMPARE(QSet<QString>(present.begin(), present.end()), expected);
    // The catalogue never offers them as pictures.
    PictureCatalogue catalogue;
    catalogue.setDirectory(folder);
    QCOMPARE(catalogue.count(), 0);

    for (const QString& u : units) {
        const QByteArray path = QFile::encodeName(folder + u"/"_s + u + u".wav"_s);
        SF_INFO info {};
        SNDFILE* f = sf_open(path.constData(), SFM_READ, &info);
        QVERIFY2(f, path.constData());
        std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
        const sf_count_t got = sf_readf_float(f, samples.data(), info.frames);
        sf_close(f);
        QCOMPARE(got, info.frames);
        QCOMPARE(info.channels, 1);
        const double seconds = double(info.frames) / info.samplerate;
        QVERIFY2(
            seconds >= 0.14 && seconds <= 0.8, qPrintable(u + u" "_s + QString::number(seconds)));
        double peak = 0, sum = 0;
        for (const float v : samples) {
            peak = std::max(peak, double(std::abs(v)));
            sum += double(v) * v;
        }
        const double rms = std::sqrt(sum / samples.size());
        // Normalised to -1 dBFS (0.891); louder than -26 dBFS on average.
        QVERIFY2(peak > 0.85 && peak < 0.9, qPrintable(u + u" peak "_s + QString::number(peak)));
        QVERIFY2(rms > 0.05, qPrintable(u + u" rms "_s + QString::number(rms)));
        // Trimmed: the first and last 50 ms are the padding, nothing longer is silent.
        const int pad = info.samplerate / 20;
        const auto quiet = [&](int from, int to) {
            for (int i = from; i < to; ++i)
                if (std::abs(samples[static_cast<size_t>(i)]) > 0.01f)
                    return false;
            return true;
        };
        const int n = static_cast<int>(samples.size());
        QVERIFY2(!quiet(pad, pad + pad), qPrintable(u + u" starts with silence"_s));
        QVERIFY2(!quiet(n - 2 * pad, n - pad), qPrintable(u + u" ends with silence"_s));
        // Heard from the first to the last sample over the trimming's threshold (-60 dBFS).
        const auto loud = [](float v) { return std::abs(v) > 0.001f; };
        const auto first = std::find_if(samples.begin(), samples.end(), loud);
        const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
        const double heard = double(std::distance(first, last.base())) / info.samplerate;
        const double least = held.contains(u) ? 0.3 : 0.15;
        QVERIFY2(
            heard >= least, qPrintable(u + u" heard for "_s + QString::number(heard) + u" s"_s));
    }
}

QTEST_MAIN(ZasobyTest)
#include "test_zasoby.moc"
