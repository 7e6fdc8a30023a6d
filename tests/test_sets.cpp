// A teacher's word sets: the plain file, read and written, and what a broken or hostile
// file gets.

#include "sets/card_sheet.h"
#include "sets/word_set.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace sets;

class SetsTest : public QObject {
    Q_OBJECT

private slots:
    void parsesSetFiles_data();
    void parsesSetFiles();
    void writtenSetReadsBackTheSame();
    void setFileNames_data();
    void setFileNames();
    void hostileFilesAreRefused();
    void cardsPrintToPdf();
};

void SetsTest::parsesSetFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("words"); // joined by spaces
    QTest::addColumn<int>("skipped");
    QTest::addColumn<bool>("refused");

    const QByteArray head = QByteArray(kHeader) + '\n';
    QTest::newRow("plain") << head + "Nazwa: Głoska sz\nszafa\nszczur\n"
                           << QStringLiteral("Głoska sz") << QByteArray("szafa szczur") << 0
                           << false;
    QTest::newRow("comments, blanks, CRLF, a duplicate")
        << head + "# lekcja 3\r\nNazwa: Ó i U\r\n\r\ngóra\r\n  kura  \r\ngóra\r\n"
        << QStringLiteral("Ó i U") << QByteArray("góra kura") << 0 << false;
    QTest::newRow("byte-order mark and no name")
        << "\xEF\xBB\xBF" + head + "kot\n"
        << QStringLiteral("Zestaw bez nazwy") << QByteArray("kot") << 0 << false;
    QTest::newRow("decomposed letters are composed") << head
            + "Nazwa: x\nz\xCC\x87"
              "aba\n" << QStringLiteral("x") << QByteArray("żaba")
                                                     << 0 << false;
    QTest::newRow("words the game refuses are skipped") << head
            + "Nazwa: x\nkot\nmały kot\nkot2\nbiało-czerwony\nzero\xE2\x80\x8Bwidth\n"
              "abcdefghijklmnopqrstu\n" << QStringLiteral("x")
                                                        << QByteArray("kot") << 5 << false;
    QTest::newRow("no header") << QByteArray("Nazwa: x\nkot\n") << QString() << QByteArray() << 0
                               << true;
    QTest::newRow("not UTF-8") << head + "Nazwa: x\nk\xF3t\n"
                               << QString() << QByteArray() << 0 << true;
    QTest::newRow("empty file") << QByteArray() << QString() << QByteArray() << 0 << true;
}

// Catches: a hand-written file with a comment, CRLF ends or a mark from a Mac read wrong;
// a word the game would refuse slipping into a set; a broken file taken for an empty set.
void SetsTest::parsesSetFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    QFETCH(QByteArray, words);
    QFETCH(int, skipped);
    QFETCH(bool, refused);
    const ParsedSet p = parseWordSet(text);
    QCOMPARE(!p.error.isEmpty(), refused);
    if (refused)
        return;
    QCOMPARE(p.set.name, name);
    QCOMPARE(p.set.words.join(' '), words);
    QCOMPARE(p.skipped.size(), skipped);
}

void SetsTest::writtenSetReadsBackTheSame()
{
    QTemporaryDir dir;
    const WordSet set {QStringLiteral("Trudne: rz / ż\nnowa linia"), {"rzeka", "żaba", "ćma"}};
    const QString path = dir.filePath(setFileName(set.name));
    QVERIFY(writeWordSetFile(path, set).isEmpty());
    const ParsedSet back = readWordSetFile(path);
    QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
    QCOMPARE(back.set.name, QStringLiteral("Trudne: rz / ż nowa linia"));
    QCOMPARE(back.set.words, set.words);
    // Written twice, the same bytes.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), serialiseWordSet(back.set));
}

void SetsTest::setFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << QStringLiteral("Głoska sz") << QStringLiteral("Głoska sz.zestaw");
    QTest::newRow("slashes") << QStringLiteral("../../etc/x")
                             << QStringLiteral("zestaw.._.._etc_x.zestaw");
    QTest::newRow("empty") << QString() << QStringLiteral("zestaw.zestaw");
    QTest::newRow("control") << QStringLiteral("a\tb") << QStringLiteral("a_b.zestaw");
    QTest::newRow("long") << QString(80, QLatin1Char('a'))
                          << QString(60, QLatin1Char('a')) + QStringLiteral(".zestaw");
}

// Catches: a set's name that writes outside the picture folder or hides the file.
void SetsTest::setFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QCOMPARE(setFileName(name), file);
}

void SetsTest::hostileFilesAreRefused()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("rura.zestaw"));
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(!readWordSetFile(fifo).error.isEmpty()); // returns at once, never blocks

    const QString big = dir.filePath(QStringLiteral("duzy.zestaw"));
    QFile f(big);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(kHeader) + '\n');
    f.write(QByteArray(kMaxSetFileBytes, 'a'));
    f.close();
    QVERIFY(readWordSetFile(big).error.contains(QStringLiteral("za duży")));

    QVERIFY(!readWordSetFile(dir.path()).error.isEmpty()); // a folder under the name
    QVERIFY(!readWordSetFile(dir.filePath(QStringLiteral("brak.zestaw"))).error.isEmpty());
    QVERIFY(!writeWordSetFile(dir.filePath(QStringLiteral("nie/ma/tak.zestaw")), {}).isEmpty());
}

namespace {

QByteArray run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

} // namespace

// Seven cards, six to a page: two pages, every word in the PDF's text with its Polish
// letters, a card whose picture is missing still printed, and the pictures on the paper.
void SetsTest::cardsPrintToPdf()
{
    QTemporaryDir dir;
    const QList<QByteArray> words {"żółw", "pszczoła", "kot", "ćma", "dąb", "gęś", "brak"};
    for (const QByteArray& w : words.first(6)) {
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(QColor(0, 90, 200)); // blue: what white paper never shows
        QVERIFY(picture.save(dir.filePath(QString::fromUtf8(w) + QStringLiteral(".jpg"))));
    }
    const QList<Card> cards = cardsOf(dir.path(), words, [](const QByteArray& w) {
        return w == "pszczoła" ? QList<QByteArray> {"pszczo", "ła"} : QList<QByteArray> {w};
    });
    CardLayout layout;
    layout.font = QFont(QStringLiteral("Liberation Sans"));
    const QString pdf = dir.filePath(QStringLiteral("karty.pdf"));
    QCOMPARE(writeCardsPdf(pdf, cards, layout), QString());

    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
    const QString text
        = QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    for (const QString& w :
        {QStringLiteral("żółw"), QStringLiteral("pszczo·ła"), QStringLiteral("ćma"),
            QStringLiteral("dąb"), QStringLiteral("gęś"), QStringLiteral("brak")})
        QVERIFY2(text.contains(w), qPrintable(w + QStringLiteral(" not in: ") + text));

    const QString png = dir.filePath(QStringLiteral("strona"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), pdf, png});
    const QImage first(png + QStringLiteral("-1.png"));
    const QImage second(png + QStringLiteral("-2.png"));
    QVERIFY(!first.isNull() && !second.isNull());
    auto bluePixels = [](const QImage& page) {
        int n = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                n += c.blue() > 150 && c.red() < 60 ? 1 : 0;
            }
        return n;
    };
    QVERIFY(bluePixels(first) > 6 * 100); // six pictures on the first page
    QCOMPARE(bluePixels(second), 0); // the last card has no picture
}

QTEST_MAIN(SetsTest)
#include "test_sets.moc"
