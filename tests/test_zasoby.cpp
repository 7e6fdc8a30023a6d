// The default picture folder as committed: every listed word has its picture and its
// recording, everything decodes, every name passes the game's own check, nothing stray.

#include "game/word_rules.h"
#include "platform/sound_probe.h"
#include "settings/name_check.h"
#include "settings/picture_catalogue.h"

#include <QImageReader>
#include <QtTest>

#ifndef KLOCKO_SOURCE_DIR
#error "KLOCKO_SOURCE_DIR must name the repository"
#endif

class ZasobyTest : public QObject {
    Q_OBJECT
private slots:
    void folderMatchesTheWordList();
};

void ZasobyTest::folderMatchesTheWordList()
{
    const QString root = QStringLiteral(KLOCKO_SOURCE_DIR);
    const QString zasoby = root + "/Zasoby";
    QFile list(root + "/scripts/zasoby/words.tsv");
    QVERIFY(list.open(QIODevice::ReadOnly));
    QStringList words;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        words << line.section('\t', 0, 0);
    }
    QCOMPARE(words.size(), 40);

    QSet<QString> expected{"LICENSE", "oklaski.wav", "zle.wav", "plusk_curbed.wav"};
    for (const QString& w : words) {
        QCOMPARE(w, w.normalized(QString::NormalizationForm_C));
        expected << w + ".jpg" << w + ".wav";
    }
    const QStringList present = QDir(zasoby).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(QSet<QString>(present.begin(), present.end()), expected);

    // The game lists exactly the 40 pictures and accepts every name.
    PictureCatalogue catalogue;
    catalogue.setDirectory(zasoby);
    QCOMPARE(catalogue.count(), 40);
    QVERIFY(catalogue.undecodableNames().isEmpty());
    for (const QByteArray& name : catalogue.items()) {
        const QByteArray word = rules::wordOfFileName(name);
        QVERIFY2(rules::checkWord(word) == rules::NameProblem::None, name.constData());
        QCOMPARE(int(rules::countLetters(word)), rules::wordCharCount(word));
    }

    for (const QString& w : words) {
        QImageReader reader(zasoby + "/" + w + ".jpg");
        const QImage img = reader.read();
        QVERIFY2(!img.isNull(), qPrintable(w));
        QCOMPARE(img.size(), QSize(600, 600));
        const SoundProbe rec = probeSound(zasoby + "/" + w + ".wav");
        QVERIFY2(rec.ok, qPrintable(w));
        QVERIFY2(rec.seconds() > 0.3 && rec.seconds() < 2.5, qPrintable(w));
    }
    for (const char* effect : {"oklaski.wav", "zle.wav", "plusk_curbed.wav"}) {
        const SoundProbe s = probeSound(zasoby + "/" + effect);
        QVERIFY2(s.ok, effect);
        QVERIFY2(s.seconds() < 2.0, effect);
    }
}

QTEST_MAIN(ZasobyTest)
#include "test_zasoby.moc"
