// The picture catalogue over real folders: which files count as pictures, their order,
// and the names it must report instead of dropping.

#include "game/picture_catalogue.h"
#include "tests/support/fixtures.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class CatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void listsOnlyRegularVisibleJpgFiles();
    void sortsWithoutRegardToCase();
    void sortsInPolishOrder();
    void reportsNamesThatAreNotUtf8();
    void sameFolderStringDoesNotReread();
    void missingFolderIsEmpty();
    void splitWordsAreReadWithTheFolder();
    void splitWordsFileThatIsNoFileIsIgnored_data();
    void splitWordsFileThatIsNoFileIsIgnored();
};

void CatalogueTest::listsOnlyRegularVisibleJpgFiles()
{
    // Catches listing FIFOs behind links (opening one blocks for ever), folders, hidden
    // files, and other extensions.
    QTemporaryDir dir;
    const QString d = dir.path();
    fixtures::writeJpeg(d + "/kot.jpg");
    fixtures::writeJpeg(d + "/DOM.JPG");
    fixtures::writeJpeg(d + "/Las.Jpg");
    fixtures::writeJpeg(d + "/.ukryty.jpg");
    fixtures::writeJpeg(d + "/obraz.png");
    QDir(d).mkdir("katalog.jpg");
    QVERIFY(::mkfifo(QFile::encodeName(d + "/fifo.jpg").constData(), 0644) == 0);
    QVERIFY(::mkfifo(QFile::encodeName(d + "/cel").constData(), 0644) == 0);
    QVERIFY(QFile::link(d + "/cel", d + "/link_do_fifo.jpg"));
    QVERIFY(QFile::link(d + "/kot.jpg", d + "/link.jpg"));
    QVERIFY(QFile::link(d + "/nie_ma.jpg", d + "/zerwany.jpg"));

    PictureCatalogue c;
    c.setDirectory(d);
    QVERIFY(c.readable());
    QCOMPARE(c.items(), (QList<QByteArray> {"DOM.JPG", "kot.jpg", "Las.Jpg", "link.jpg"}));
    QCOMPARE(c.itemIndex(), -1);
    QVERIFY(c.currentItem().isEmpty());
}

void CatalogueTest::sortsWithoutRegardToCase()
{
    QTemporaryDir dir;
    for (const char* n : {"zebra.jpg", "Ala.jpg", "żaba.jpg", "bob.jpg", "Zamek.jpg"})
        fixtures::writeJpeg(dir.path() + "/" + QString::fromUtf8(n));
    PictureCatalogue c;
    c.setDirectory(dir.path());
    QCOMPARE(c.items(),
        (QList<QByteArray> {"Ala.jpg", "bob.jpg", "Zamek.jpg", "zebra.jpg", "żaba.jpg"}));
    c.setItemIndex(2);
    QCOMPARE(c.currentItem(), QByteArray("Zamek.jpg"));
    c.setItemIndex(99);
    QCOMPARE(c.itemIndex(), -1);
}

void CatalogueTest::sortsInPolishOrder()
{
    // Catches a byte-wise or case-folded code-point order: that puts every Polish letter
    // after "z" (tęcza after truskawka, łyżka after wąż) and "Ślimak" far from "ślimak".
    QTemporaryDir dir;
    const QStringList shuffled {"żaba.jpg", "wąż.jpg", "truskawka.jpg", "Ślimak.jpg", "łyżka.jpg",
        "tęcza.jpg", "lew.jpg", "źrebię.jpg", "zebra.jpg", "słoń.jpg", "małpa.jpg", "świnia.jpg",
        "Ćma.jpg", "czapla.jpg", "osa.jpg", "ósemka.jpg", "pies.jpg"};
    for (const QString& n : shuffled)
        fixtures::writeJpeg(dir.path() + "/" + n);
    PictureCatalogue c;
    c.setDirectory(dir.path());
    QStringList names;
    for (const QByteArray& item : c.items())
        names << QString::fromUtf8(item);
    QCOMPARE(names,
        (QStringList {"czapla.jpg", "Ćma.jpg", "lew.jpg", "łyżka.jpg", "małpa.jpg", "osa.jpg",
            "ósemka.jpg", "pies.jpg", "słoń.jpg", "Ślimak.jpg", "świnia.jpg", "tęcza.jpg",
            "truskawka.jpg", "wąż.jpg", "zebra.jpg", "źrebię.jpg", "żaba.jpg"}));
}

void CatalogueTest::reportsNamesThatAreNotUtf8()
{
    // A Latin-2 name from an old disk must not vanish without a word.
    QTemporaryDir dir;
    fixtures::writeJpeg(dir.path() + "/kot.jpg");
    QImage img(4, 4, QImage::Format_RGB32);
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPEG");
    fixtures::writeRawNamedFile(dir.path(),
        QByteArray("\xbf"
                   "aba.jpg"),
        buf.data());
    PictureCatalogue c;
    c.setDirectory(dir.path());
    QCOMPARE(c.items(), QList<QByteArray> {"kot.jpg"});
    QCOMPARE(c.undecodableNames(),
        QList<QByteArray> {QByteArray("\xbf"
                                      "aba.jpg")});
    // Qt's own removal cannot see such a name either.
    ::unlink((QFile::encodeName(dir.path())
        + "/\xbf"
          "aba.jpg")
                 .constData());
}

void CatalogueTest::sameFolderStringDoesNotReread()
{
    QTemporaryDir dir;
    fixtures::writeJpeg(dir.path() + "/kot.jpg");
    PictureCatalogue c;
    c.setDirectory(dir.path());
    fixtures::writeJpeg(dir.path() + "/pies.jpg");
    c.setDirectory(dir.path());
    QCOMPARE(c.count(), 1);
    c.setDirectory(dir.path() + "/"); // another string for the same folder rereads
    QCOMPARE(c.count(), 2);
}

void CatalogueTest::missingFolderIsEmpty()
{
    PictureCatalogue c;
    c.setDirectory("/nonexistent/folder/for/klockomania");
    QCOMPARE(c.count(), 0);
    QVERIFY(!c.readable());
}

// Catches the list not read (or not forgotten) with the folder, a file that is not under
// its limit swamping the game, and a word cut by the limit taken as a word.
void CatalogueTest::splitWordsAreReadWithTheFolder()
{
    QTemporaryDir a, b;
    fixtures::writeJpeg(a.path() + "/kot.jpg");
    QFile f(a.path() + "/podzialy.txt");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("od|zież\n");
    // Filler lines past the 256 KB the catalogue reads, the last word straddling the limit.
    const QByteArray filler = "# " + QByteArray(97, 'x') + "\n";
    while (f.size() < 256 * 1024 - 4)
        f.write(filler);
    f.write("mar|znąć\nzmar|zli|na\n");
    f.close();
    PictureCatalogue c;
    c.setDirectory(a.path());
    QCOMPARE(c.items(), QList<QByteArray> {"kot.jpg"});
    QCOMPARE(c.splitExceptions().keys(), QList<QByteArray> {"odzież"});
    c.setDirectory(b.path());
    QVERIFY(c.splitExceptions().isEmpty());
}

void CatalogueTest::splitWordsFileThatIsNoFileIsIgnored_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("link to a fifo") << "link";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link to /dev/zero") << "zero";
}

// Catches a catalogue that blocks for ever on a FIFO or reads a device without end.
void CatalogueTest::splitWordsFileThatIsNoFileIsIgnored()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString d = dir.path();
    const QString name = d + "/podzialy.txt";
    fixtures::writeJpeg(d + "/kot.jpg");
    if (kind == "fifo")
        QVERIFY(::mkfifo(QFile::encodeName(name).constData(), 0644) == 0);
    if (kind == "link") {
        QVERIFY(::mkfifo(QFile::encodeName(d + "/cel").constData(), 0644) == 0);
        QVERIFY(QFile::link(d + "/cel", name));
    }
    if (kind == "folder")
        QVERIFY(QDir(d).mkdir("podzialy.txt"));
    if (kind == "zero")
        QVERIFY(QFile::link("/dev/zero", name));
    PictureCatalogue c;
    c.setDirectory(d);
    QCOMPARE(c.count(), 1);
    QVERIFY(c.splitExceptions().isEmpty());
}

QTEST_MAIN(CatalogueTest)
#include "test_catalogue.moc"
