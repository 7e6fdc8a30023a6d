// The picture catalogue over real folders: which files count as pictures, their order,
// and the names it must report instead of dropping.

#include "game/name_order.h"
#include "game/picture_catalogue.h"
#include "tests/support/fixtures.h"

#include <QCollator>
#include <QtTest>

#include <random>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The names the catalogue lists, in its order, for a folder of pictures with these names.
QStringList listedNames(const QStringList& files)
{
    QTemporaryDir dir;
    for (const QString& n : files)
        fixtures::writeJpeg(dir.path() + u"/"_s + n);
    PictureCatalogue c;
    c.setDirectory(dir.path());
    QStringList names;
    for (const QByteArray& item : c.items())
        names << QString::fromUtf8(item);
    return names;
}

} // namespace

class CatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void listsOnlyRegularVisibleJpgFiles();
    void sortsWithoutRegardToCase();
    void sortsInPolishOrder();
    void plainNamesSortAsTheCollationDoes();
    void otherNamesAreLeftToTheCollation();
    void plainCaseIsThePolishLocales();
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
    fixtures::writeJpeg(d + u"/kot.jpg"_s);
    fixtures::writeJpeg(d + u"/DOM.JPG"_s);
    fixtures::writeJpeg(d + u"/Las.Jpg"_s);
    fixtures::writeJpeg(d + u"/.ukryty.jpg"_s);
    fixtures::writeJpeg(d + u"/obraz.png"_s);
    QDir(d).mkdir(u"katalog.jpg"_s);
    QVERIFY(::mkfifo(QFile::encodeName(d + u"/fifo.jpg"_s).constData(), 0644) == 0);
    QVERIFY(::mkfifo(QFile::encodeName(d + u"/cel"_s).constData(), 0644) == 0);
    QVERIFY(QFile::link(d + u"/cel"_s, d + u"/link_do_fifo.jpg"_s));
    QVERIFY(QFile::link(d + u"/kot.jpg"_s, d + u"/link.jpg"_s));
    QVERIFY(QFile::link(d + u"/nie_ma.jpg"_s, d + u"/zerwany.jpg"_s));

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
        fixtures::writeJpeg(dir.path() + u"/"_s + QString::fromUtf8(n));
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
    const QStringList shuffled {u"żaba.jpg"_s, u"wąż.jpg"_s, u"truskawka.jpg"_s, u"Ślimak.jpg"_s,
        u"łyżka.jpg"_s, u"tęcza.jpg"_s, u"lew.jpg"_s, u"źrebię.jpg"_s, u"zebra.jpg"_s,
        u"słoń.jpg"_s, u"małpa.jpg"_s, u"świnia.jpg"_s, u"Ćma.jpg"_s, u"czapla.jpg"_s, u"osa.jpg"_s,
        u"ósemka.jpg"_s, u"pies.jpg"_s};
    QCOMPARE(listedNames(shuffled),
        (QStringList {u"czapla.jpg"_s, u"Ćma.jpg"_s, u"lew.jpg"_s, u"łyżka.jpg"_s, u"małpa.jpg"_s,
            u"osa.jpg"_s, u"ósemka.jpg"_s, u"pies.jpg"_s, u"słoń.jpg"_s, u"Ślimak.jpg"_s,
            u"świnia.jpg"_s, u"tęcza.jpg"_s, u"truskawka.jpg"_s, u"wąż.jpg"_s, u"zebra.jpg"_s,
            u"źrebię.jpg"_s, u"żaba.jpg"_s}));
}

void CatalogueTest::plainNamesSortAsTheCollationDoes()
{
    // Catches a letter out of place in the alphabet, case that counts, a dot weighed as a
    // letter, or a longer name put before its own beginning: for names of Polish letters
    // and dots, the keys must order every pair as the Polish collation ignoring case does
    // (equal keys, equal for it too; the catalogue then orders by bytes either way).
    QCollator collator {QLocale(QLocale::Polish, QLocale::Poland)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const QString letters
        = u"aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźżAĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ."_s;
    std::mt19937 random(2026);
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const auto name = [&] {
        QString n;
        for (int k = 1 + pick(7); k > 0; --k)
            n += letters[pick(int(letters.size()))];
        return n + (pick(2) ? u".jpg"_s : u".JPG"_s);
    };
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (int i = 0; i < 20'000; ++i) {
        const QString a = name();
        QString b = a;
        switch (pick(4)) {
        case 0: // a name near it: one letter changed, the case of another
            b[pick(int(b.size()))] = letters[pick(int(letters.size()))];
            b[pick(int(b.size()))] = b[pick(int(b.size()))].toUpper();
            break;
        case 1: // its own beginning, or more after it
            b = pick(2) ? b.left(1 + pick(int(b.size()))) : b + name();
            break;
        case 2:
            b = b.toUpper();
            break;
        default:
            b = name();
        }
        const std::optional<QByteArray> ka = rules::polishNameKey(a);
        const std::optional<QByteArray> kb = rules::polishNameKey(b);
        QVERIFY2(ka && kb, qPrintable(a + u" / "_s + b));
        QVERIFY2(
            sign(ka->compare(*kb)) == sign(collator.compare(a, b)), qPrintable(a + u" / "_s + b));
    }
}

void CatalogueTest::otherNamesAreLeftToTheCollation()
{
    // Catches a name the alphabet does not cover being sorted by guesswork: a foreign or
    // decomposed accent, a digit, a space or a letter that only looks plain (the Kelvin
    // sign, a dotted capital I) has no key, and a folder holding one is sorted by the
    // collation as a whole.
    for (const QString& other : {u"zoë.jpg"_s, u"z\u0307aba.jpg"_s, u"kot1.jpg"_s, u"ala ma.jpg"_s,
             u"a-b.jpg"_s, u"\u212Aot.jpg"_s, u"\u0130ga.jpg"_s, u"stra\u00DFe.jpg"_s})
        QVERIFY2(!rules::polishNameKey(other), qPrintable(other));
    QCOMPARE(listedNames({u"żaba.jpg"_s, u"Zoë.jpg"_s, u"ewa.jpg"_s, u"zebra.jpg"_s, u"émile.jpg"_s,
                 u"ela.jpg"_s}),
        (QStringList {u"ela.jpg"_s, u"émile.jpg"_s, u"ewa.jpg"_s, u"zebra.jpg"_s, u"Zoë.jpg"_s,
            u"żaba.jpg"_s}));
}

void CatalogueTest::plainCaseIsThePolishLocales()
{
    // Catches a letter cased into another or left as it was, an ASCII sign changed, or a
    // character outside the plain set cased by guesswork: every plain text cases exactly as
    // the Polish locale does, and anything else is left to the locale.
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    QString plain = u"aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźżAĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ"_s;
    for (char16_t c = 0; c < 0x80; ++c)
        plain += QChar(c);
    std::mt19937 random(2026);
    QStringList texts {plain, QString()};
    for (int i = 0; i < 2'000; ++i) {
        QString t;
        for (int k = 1 + int(random() % 12u); k > 0; --k)
            t += plain[int(random() % unsigned(plain.size()))];
        texts << t;
    }
    for (const QString& t : texts) {
        QCOMPARE(rules::plainPolishCase(t, false), std::optional(polish.toLower(t)));
        QCOMPARE(rules::plainPolishCase(t, true), std::optional(polish.toUpper(t)));
    }
    for (const QString& other : {u"zoë"_s, u"z\u0307aba"_s, u"\u212Aot"_s, u"\u0130ga"_s,
             u"stra\u00DFe"_s, u"\u03A3\u03B1\u03C2"_s, u"kot\u00A0"_s})
        for (const bool capitals : {false, true})
            QVERIFY2(!rules::plainPolishCase(other, capitals), qPrintable(other));
}

void CatalogueTest::reportsNamesThatAreNotUtf8()
{
    // A Latin-2 name from an old disk must not vanish without a word.
    QTemporaryDir dir;
    fixtures::writeJpeg(dir.path() + u"/kot.jpg"_s);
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
    fixtures::writeJpeg(dir.path() + u"/kot.jpg"_s);
    PictureCatalogue c;
    c.setDirectory(dir.path());
    fixtures::writeJpeg(dir.path() + u"/pies.jpg"_s);
    c.setDirectory(dir.path());
    QCOMPARE(c.count(), 1);
    c.setDirectory(dir.path() + u"/"_s); // another string for the same folder rereads
    QCOMPARE(c.count(), 2);
}

void CatalogueTest::missingFolderIsEmpty()
{
    PictureCatalogue c;
    c.setDirectory(u"/nonexistent/folder/for/klockomania"_s);
    QCOMPARE(c.count(), 0);
    QVERIFY(!c.readable());
}

// Catches the list not read (or not forgotten) with the folder, a file that is not under
// its limit swamping the game, and a word cut by the limit taken as a word.
void CatalogueTest::splitWordsAreReadWithTheFolder()
{
    QTemporaryDir a, b;
    fixtures::writeJpeg(a.path() + u"/kot.jpg"_s);
    QFile f(a.path() + u"/podzialy.txt"_s);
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
    const QString name = d + u"/podzialy.txt"_s;
    fixtures::writeJpeg(d + u"/kot.jpg"_s);
    if (kind == u"fifo"_s)
        QVERIFY(::mkfifo(QFile::encodeName(name).constData(), 0644) == 0);
    if (kind == u"link"_s) {
        QVERIFY(::mkfifo(QFile::encodeName(d + u"/cel"_s).constData(), 0644) == 0);
        QVERIFY(QFile::link(d + u"/cel"_s, name));
    }
    if (kind == u"folder"_s)
        QVERIFY(QDir(d).mkdir(u"podzialy.txt"_s));
    if (kind == u"zero"_s)
        QVERIFY(QFile::link(u"/dev/zero"_s, name));
    PictureCatalogue c;
    c.setDirectory(d);
    QCOMPARE(c.count(), 1);
    QVERIFY(c.splitExceptions().isEmpty());
}

QTEST_MAIN(CatalogueTest)
#include "test_catalogue.moc"
