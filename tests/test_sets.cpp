// A teacher's word sets: the plain file, read and written, and what a broken or hostile
// file gets.

#include "game/hyphenation.h"
#include "sets/card_print.h"
#include "sets/card_sheet.h"
#include "sets/package_import.h"
#include "sets/set_archive.h"
#include "sets/set_choice.h"
#include "sets/set_choice_page.h"
#include "sets/word_filter.h"
#include "sets/word_set.h"
#include "tests/support/recording_platform.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>

#include <random>

using namespace sets;

// These tests drive the reading, writing, printing, filtering, choosing and packing of word sets
// through their public functions, on files made in temporary folders. Most tests with varied input
// come as a pair: a _data slot fills a table, and the slot of the same name runs once per row,
// fetching the columns by name. Expected refusals are checked through the error text the functions
// return, where an empty text means success. The helpers in the unnamed namespaces run outside
// programs to inspect PDFs, make pictures and noise, and write zip packages that the exporter
// itself takes no part in. Tests that import through importPackageAsking first create a
// RecordingPlatform, and read from it the messages and questions the import caused.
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
    void printerGetsThePdfsPages();
    void filtersPickWords_data();
    void filtersPickWords();
    void setNarrowsThePool_data();
    void setNarrowsThePool();
    void settingsPageChoosesASetOfTheFolder();
    void exportThenImportIsByteIdentical();
    void hostilePackagesAreRefused_data();
    void hostilePackagesAreRefused();
    void refusedNamesAreLeftOut();
    void clashesAreAsked_data();
    void clashesAreAsked();
};

// A row with refused set leaves the other expected columns as fillers, since the test returns
// before it compares them.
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
    // The repeated "góra" is dropped without being counted, so skipped stays 0; the spaces round
    // "kura" and the carriage returns must not end up in the words.
    QTest::newRow("comments, blanks, CRLF, a duplicate")
        << head + "# lekcja 3\r\nNazwa: Ó i U\r\n\r\ngóra\r\n  kura  \r\ngóra\r\n"
        << QStringLiteral("Ó i U") << QByteArray("góra kura") << 0 << false;
    // The mark stands before the header, so a parser that compared the first line byte for byte
    // would refuse the file. A missing name is no error either: the set gets a stock name.
    QTest::newRow("byte-order mark and no name")
        << "\xEF\xBB\xBF" + head + "kot\n"
        << QStringLiteral("Zestaw bez nazwy") << QByteArray("kot") << 0 << false;
    // The bytes CC 87 are U+0307, the combining dot above, so z and the dot must come out as the
    // single letter ż. The literal is broken after \x87 because a hex escape takes every hex digit
    // that follows, and "aba" is made of nothing else.
    QTest::newRow("decomposed letters are composed") << head
            + "Nazwa: x\nz\xCC\x87"
              "aba\n" << QStringLiteral("x") << QByteArray("żaba")
                                                     << 0 << false;
    // The five skipped are the word with a space, the one with a digit, the one with a hyphen, the
    // one with a zero-width space (U+200B) inside, and the one of 21 letters. Only "kot" is left,
    // and the file as a whole is still accepted.
    QTest::newRow("words the game refuses are skipped") << head
            + "Nazwa: x\nkot\nmały kot\nkot2\nbiało-czerwony\nzero\xE2\x80\x8Bwidth\n"
              "abcdefghijklmnopqrstu\n" << QStringLiteral("x")
                                                        << QByteArray("kot") << 5 << false;
    // Five lines again: a way up, an absolute path, a path into a folder, a backslash path and a
    // leading dot. Words are matched to file names elsewhere, so these must go at parsing and not
    // later.
    QTest::newRow("words that name a path or a hidden file are skipped")
        << head + "Nazwa: x\nkot\n../kot\n/tmp/kot\na/kot\n..\\kot\n.kot\n"
        << QStringLiteral("x") << QByteArray("kot") << 5 << false;
    QTest::newRow("no header") << QByteArray("Nazwa: x\nkot\n") << QString() << QByteArray() << 0
                               << true;
    // F3 opens a four-byte sequence in UTF-8, and the "t" after it cannot continue one, so the
    // bytes are not valid text and the whole file is refused, not just the word.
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
    // A non-empty error is the only sign of refusal. Skipped words do not set it, so a set with
    // five bad lines still has to pass here with refused false.
    QCOMPARE(!p.error.isEmpty(), refused);
    if (refused)
        return;
    QCOMPARE(p.set.name, name);
    QCOMPARE(p.set.words.join(' '), words);
    QCOMPARE(p.skipped.size(), skipped);
}

// The set's name is picked to be awkward twice over: its slash must not reach the path, and its
// line break must not split the name's line in the file. The name read back is therefore compared
// with a literal that has a space for the break, not with set.name, while the words must return
// unchanged and in order.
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
    // Serialising the set that was read, not the one first written, shows that one pass through
    // the file settles the name: a second pass changes nothing.
    QCOMPARE(f.readAll(), serialiseWordSet(back.set));
}

void SetsTest::setFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << QStringLiteral("Głoska sz") << QStringLiteral("Głoska sz.zestaw");
    // The expected name reads as each slash turned into an underscore, giving ".._.._etc_x", with
    // "zestaw" put before it so that the file does not start with a dot and become hidden.
    QTest::newRow("slashes") << QStringLiteral("../../etc/x")
                             << QStringLiteral("zestaw.._.._etc_x.zestaw");
    QTest::newRow("empty") << QString() << QStringLiteral("zestaw.zestaw");
    QTest::newRow("control") << QStringLiteral("a\tb") << QStringLiteral("a_b.zestaw");
    // Eighty letters are cut to sixty before the ending is added, so the ending survives and the
    // whole name has 67 characters.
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

// Each case here is something that is not a readable set under a plausible name, and each must
// come back as an error text, not as a hang or an empty set.
void SetsTest::hostileFilesAreRefused()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("rura.zestaw"));
    // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
    // does here. Mode 0600 lets the owner read it, so a refusal cannot come from missing
    // permission.
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(!readWordSetFile(fifo).error.isEmpty()); // returns at once, never blocks

    const QString big = dir.filePath(QStringLiteral("duzy.zestaw"));
    QFile f(big);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(kHeader) + '\n');
    // The header and its line break are already in the file, so the total passes kMaxSetFileBytes
    // by exactly their length. With a valid header in place, size is the reason expected, and the
    // check below looks for that message.
    f.write(QByteArray(kMaxSetFileBytes, 'a'));
    // The close flushes what QFile still buffers; without it the reader could find a shorter file.
    f.close();
    QVERIFY(readWordSetFile(big).error.contains(QStringLiteral("za duży")));

    QVERIFY(!readWordSetFile(dir.path()).error.isEmpty()); // a folder under the name
    QVERIFY(!readWordSetFile(dir.filePath(QStringLiteral("brak.zestaw"))).error.isEmpty());
    // Neither "nie" nor "ma" exists, and the writer has to report that it could not write there.
    QVERIFY(!writeWordSetFile(dir.filePath(QStringLiteral("nie/ma/tak.zestaw")), {}).isEmpty());
}

namespace {

// Returns the program's standard output, or nothing when it fails to start, takes over a minute or
// exits with a non-zero code. Callers do not test for failure directly: an empty result makes
// their next check on the text fail, with the text shown where they use QVERIFY2.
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
    // Only the first six words get a picture; "brak", the seventh, stays without one and lands
    // alone on page two.
    for (const QByteArray& w : words.first(6)) {
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(QColor(0, 90, 200)); // blue: what white paper never shows
        QVERIFY(picture.save(dir.filePath(QString::fromUtf8(w) + QStringLiteral(".jpg"))));
    }
    // The split is given by hand so the test does not depend on hyphenation patterns. "pszczoła"
    // comes in two parts and is looked for below as "pszczo·ła", with the dot between the
    // syllables; the others are one part each.
    const QList<Card> cards = cardsOf(dir.path(), words, [](const QByteArray& w) {
        return w == "pszczoła" ? QList<QByteArray> {"pszczo", "ła"} : QList<QByteArray> {w};
    });
    CardLayout layout;
    layout.font = QFont(QStringLiteral("Liberation Sans"));
    const QString pdf = dir.filePath(QStringLiteral("karty.pdf"));
    QCOMPARE(writeCardsPdf(pdf, cards, layout), QString());

    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}));
    // The line break at the end of the pattern keeps a count such as 20 from passing as 2.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
    const QString text
        = QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    for (const QString& w :
        {QStringLiteral("żółw"), QStringLiteral("pszczo·ła"), QStringLiteral("ćma"),
            QStringLiteral("dąb"), QStringLiteral("gęś"), QStringLiteral("brak")})
        QVERIFY2(text.contains(w), qPrintable(w + QStringLiteral(" not in: ") + text));

    // This is a prefix, not a file: pdftoppm adds the page number and ending itself, giving
    // strona-1.png and strona-2.png for a document of two pages.
    const QString png = dir.filePath(QStringLiteral("strona"));
    // The result is ignored because the pages go to files; a failed run shows as null images
    // below. At 30 dots per inch an A4 page is only about 248 by 351 pixels, which keeps the pixel
    // count quick.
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
                // The fill colour (0, 90, 200) passes with room for JPEG and scaling losses. White
                // fails on red, which is 255, and black text fails on blue, which is 0.
                n += c.blue() > 150 && c.red() < 60 ? 1 : 0;
            }
        return n;
    };
    QVERIFY(bluePixels(first) > 6 * 100); // six pictures on the first page
    QCOMPARE(bluePixels(second), 0); // the last card has no picture
}

// The same cards through the print path (a printer writing PDF, as the print dialog's
// printer would be set) and through the PDF path: the same pages.
void SetsTest::printerGetsThePdfsPages()
{
    // Nine words at eight to a page give 8 + 1 cards, so a wrong page break shows at once. No
    // pictures are made, as only page count, page size and text are compared.
    QTemporaryDir dir;
    QList<QByteArray> words;
    for (const char* w : {"żółw", "szafa", "kot", "ćma", "dąb", "gęś", "rzeka", "chleb", "ul"})
        words << w;
    const QList<Card> cards = cardsOf(dir.path(), words);
    CardLayout layout;
    layout.perPage = 8;
    layout.font = QFont(QStringLiteral("Liberation Sans"));
    const QString viaPdf = dir.filePath(QStringLiteral("pdf.pdf"));
    QCOMPARE(writeCardsPdf(viaPdf, cards, layout), QString());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString viaPrinter = dir.filePath(QStringLiteral("printer.pdf"));
    printer.setOutputFileName(viaPrinter);
    // Set to a size other than the one expected, so that equal page sizes below prove printCards
    // chooses the paper itself instead of keeping what the printer was given.
    printer.setPageSize(QPageSize(QPageSize::Letter)); // the dialog's default elsewhere
    QVERIFY(printCards(printer, cards, layout));
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const QRegularExpression size(QStringLiteral("Page size:\\s+([\\d.]+ x [\\d.]+)"));
    const QString a = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {viaPdf}));
    const QString b = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {viaPrinter}));
    // The literal 2 is checked first: two failed pdfinfo runs would both capture an empty text,
    // and comparing them only with each other would pass.
    QCOMPARE(pages.match(b).captured(1), QStringLiteral("2"));
    QCOMPARE(pages.match(b).captured(1), pages.match(a).captured(1));
    QCOMPARE(size.match(b).captured(1), size.match(a).captured(1)); // A4 on both
    for (const QString& file : {viaPdf, viaPrinter}) {
        // The option -f 2 starts the text at the second page, so "żółw", the first card, must be
        // absent and "ul", the ninth, present.
        const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), QStringLiteral("2"), file, QStringLiteral("-")}));
        QVERIFY2(text.contains(QStringLiteral("ul")) && !text.contains(QStringLiteral("żółw")),
            qPrintable(file + QStringLiteral(": ") + text)); // the ninth card alone on page two
    }
}

void SetsTest::filtersPickWords_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QByteArray>("yes"); // words it picks, by spaces
    QTest::addColumn<QByteArray>("no");
    QTest::newRow("sz at the start") << QStringLiteral("sz na początku")
                                     << QByteArray("szafa szczur") << QByteArray("kosz kasza sok");
    QTest::newRow("sz in the middle")
        << QStringLiteral("sz w środku") << QByteArray("kasza") << QByteArray("szafa kosz");
    QTest::newRow("sz at the end")
        << QStringLiteral("sz na końcu") << QByteArray("kosz") << QByteArray("szafa kasza");
    // In "marznąć" the r and the z belong to different syllables, mar-znąć, so the letters stand
    // side by side without being the digraph. The filter needs the syllable breaks to tell, not
    // just the spelling.
    QTest::newRow("rz at the start, not r+z")
        << QStringLiteral("rz na początku") << QByteArray("rzeka") << QByteArray("marznąć żaba");
    QTest::newRow("open syllables") << QStringLiteral("Tylko otwarte sylaby")
                                    << QByteArray("mama koza szafa") << QByteArray("kot kosz dom");
    QTest::newRow("one syllable") << QStringLiteral("Jedna sylaba") << QByteArray("kot dom")
                                  << QByteArray("mama rzeka");
    QTest::newRow("ó/u: both spellings")
        << QStringLiteral("ó/u") << QByteArray("góra kura ul") << QByteArray("kot koza");
    QTest::newRow("rz/ż: both spellings")
        << QStringLiteral("rz/ż") << QByteArray("rzeka żaba") << QByteArray("marznąć kot");
    QTest::newRow("ch/h: both spellings")
        << QStringLiteral("ch/h") << QByteArray("chleb herbata") << QByteArray("kot czapka");
    QTest::newRow("letter ł") << QStringLiteral("Z literą ł") << QByteArray("łódka jabłko")
                              << QByteArray("lody");
    QTest::newRow("all") << QStringLiteral("Wszystkie wyrazy") << QByteArray("kot rzeka")
                         << QByteArray();
}

// Catches: a digraph's place read wrong, "rz" split by a syllable break taken for the
// digraph, a trap filter that shows only one of the two spellings.
void SetsTest::filtersPickWords()
{
    QFETCH(QString, filter);
    QFETCH(QByteArray, yes);
    QFETCH(QByteArray, no);
    // Static, so the patterns are loaded once and shared by all rows; it also lets the lambda
    // below use them without capturing.
    static const Hyphenator patterns;
    QVERIFY(patterns.loaded());
    const rules::Hyphenate hyphenate = [](const QByteArray& w) { return patterns.breaks(w); };
    const WordFilter* f = filterNamed(filter);
    // The pointer is checked before use, so a filter whose name was changed fails its row here
    // instead of crashing the whole run.
    QVERIFY(f);
    // A filter judges the word together with its description, so each word is first described with
    // the real hyphenator's breaks.
    auto picks
        = [&](const QByteArray& w) { return f->matches(w, rules::describeWord(w, {}, hyphenate)); };
    for (const QByteArray& w : yes.split(' '))
        QVERIFY2(picks(w), w.constData());
    // Splitting an empty byte array still gives one empty element, so the "all" row, which
    // excludes nothing, would otherwise test the empty word.
    for (const QByteArray& w : no.split(' '))
        QVERIFY2(no.isEmpty() || !picks(w), w.constData());
}

void SetsTest::setNarrowsThePool_data()
{
    QTest::addColumn<QByteArray>("setFile"); // empty: no set chosen; "-": no such file
    QTest::addColumn<QByteArray>("narrowed");
    QTest::addColumn<bool>("told");
    const QByteArray head = QByteArray(kHeader) + "\nNazwa: x\n";
    QTest::newRow("no set: the whole folder")
        << QByteArray() << QByteArray("Kot mama szafa żaba") << false;
    // The result keeps the folder's spelling: "kot" in the set picks "Kot". "pies" is missing from
    // the folder, but as other words remain this is not reported.
    QTest::newRow("the set's words, any case, a word without a picture passed over") << head
            + "kot\nszafa\npies\n" << QByteArray("Kot szafa") << false;
    QTest::newRow("decomposed letters") << head
            + "z\xCC\x87"
              "aba\n" << QByteArray("żaba")
                                        << false;
    QTest::newRow("broken file: ignored, told")
        << QByteArray("kot\nmama\n") << QByteArray("Kot mama szafa żaba") << true;
    // With no match at all the pool falls back to the whole folder and an error is given, unlike
    // the row above where one missing word among several passes in silence.
    QTest::newRow("no word in the folder: ignored, told")
        << head + "pies\n"
        << QByteArray("Kot mama szafa żaba") << true;
    QTest::newRow("missing file: ignored, told")
        << QByteArray("-") << QByteArray("Kot mama szafa żaba") << true;
}

// Catches: a broken or foreign set leaving the child with nothing to play, a word missed
// for its case or composition.
void SetsTest::setNarrowsThePool()
{
    QFETCH(QByteArray, setFile);
    QFETCH(QByteArray, narrowed);
    QFETCH(bool, told);
    QTemporaryDir dir;
    QString path;
    if (setFile == "-") {
        // The path points into the fresh, empty folder, so the file is surely missing. For an
        // empty setFile the path stays empty instead, which stands for no set chosen.
        path = dir.filePath(QStringLiteral("brak.zestaw"));
    } else if (!setFile.isEmpty()) {
        path = dir.filePath(QStringLiteral("x.zestaw"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(setFile);
    }
    // The pool is passed as plain words, so no pictures are needed in the folder. The QFile above
    // has gone out of scope by now, which closed it and put its bytes on disk.
    const NarrowedPool out = narrowToSet({"Kot", "mama", "szafa", "żaba"}, path);
    QCOMPARE(out.words.join(' '), narrowed);
    QCOMPARE(!out.error.isEmpty(), told);
}

// Catches: a saved file name that reaches outside the picture folder, a choice that stays
// on a set after "the whole folder" is picked, and the game's default changed.
void SetsTest::settingsPageChoosesASetOfTheFolder()
{
    QTemporaryDir dir;
    // Written in the order b, a, so the check that row 0 is "a.zestaw" does not pass merely by
    // following the order of creation.
    for (const char* name : {"b.zestaw", "a.zestaw"}) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(serialiseWordSet({QStringLiteral("x"), {"kot"}}));
    }
    SetChoicePage page([&dir] { return dir.path(); });
    QVERIFY(page.wholeFolder()->isChecked());
    QCOMPARE(page.chosenSetPath(), QString());
    page.refresh();
    QCOMPARE(page.setList()->count(), 2);
    QCOMPARE(page.setList()->item(0)->text(), QStringLiteral("a.zestaw"));
    // Picking a row must by itself switch the page to the one-set choice; the test never clicks
    // that button.
    page.setList()->setCurrentRow(1);
    QVERIFY(page.oneSet()->isChecked());
    QCOMPARE(page.chosenSetPath(), dir.filePath(QStringLiteral("b.zestaw")));
    QVERIFY(page.note()->text().contains(QStringLiteral("1")));
    page.setFile()->setText(QStringLiteral("../../etc/b.zestaw")); // a tampered saved value
    // Only the last part of the saved value counts, and it is looked up in the page's folder:
    // "../../etc/b.zestaw" gives the folder's own b.zestaw.
    QCOMPARE(page.chosenSetPath(), dir.filePath(QStringLiteral("b.zestaw")));
    page.wholeFolder()->setChecked(true);
    // The list still has a row selected and the field still holds a name, but with the whole
    // folder checked neither may leak into the path.
    QCOMPARE(page.chosenSetPath(), QString());
    for (QWidget* w : std::initializer_list<QWidget*> {
             page.wholeFolder(), page.oneSet(), page.setList(), page.setFile()})
        QVERIFY(!w->accessibleName().isEmpty() && !w->objectName().isEmpty());
}

namespace {

// Encodes in memory because the same bytes go both into folders and into packages. The format is
// named since a buffer has no file ending to tell it from. Different colours give different bytes,
// which is how the tests tell an old picture from a new one.
QByteArray jpegBytes(const QColor& colour)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    return bytes;
}

QByteArray randomBytes(std::mt19937& rng, int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(rng() & 0xFF);
    return bytes;
}

// True only if every byte was accepted. An existing file is emptied first, and the file is closed
// when the function returns.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened gives empty bytes, so a missing file differs from any expected
// content that is not empty.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every name under a folder, hidden ones too, with its bytes' size.
QStringList listing(const QString& folder)
{
    QStringList out;
    // The filter asks for hidden and system entries by name, as a plain listing would pass over a
    // leftover dot folder or a dangling link.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        out << QDir(folder).relativeFilePath(it.filePath()) + QLatin1Char(':')
                + QString::number(it.fileInfo().size());
    }
    // The iterator promises no order, and listings are compared whole, so they are sorted.
    out.sort();
    return out;
}

// One archive member of one of three kinds: ordinary bytes, a run of zeros, or a link. Fill only
// one of bytes, zeros and linkTo; writeZip picks the kind from which of them is set.
struct ZipEntry {
    ZipEntry(QByteArray n = {}, QByteArray b = {}, qint64 z = 0, QByteArray l = {})
        : name(std::move(n))
        , bytes(std::move(b))
        , zeros(z)
        , linkTo(std::move(l))
    { }
    QByteArray name;
    QByteArray bytes;
    qint64 zeros; // that many zero bytes instead, the size left out of the header
    QByteArray linkTo; // a symbolic link instead
};

// Writes the entries exactly as named, with no checks, so a test can put in a package what the
// exporter is never asked to produce. Returns false if any step failed.
bool writeZip(const QString& path, const QList<ZipEntry>& entries)
{
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_set_option(a, "zip", "hdrcharset", "UTF-8");
    bool ok = archive_write_open_filename(a, QFile::encodeName(path).constData()) == ARCHIVE_OK;
    const QByteArray zeros(1 << 20, '\0');
    for (const ZipEntry& e : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname_utf8(entry, e.name.constData());
        archive_entry_set_perm(entry, 0644);
        if (!e.linkTo.isEmpty()) {
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, e.linkTo.constData());
        } else {
            archive_entry_set_filetype(entry, AE_IFREG);
            // For a run of zeros the size stays unset, so a reader cannot learn it from the
            // entry's header and has to count while unpacking.
            if (e.zeros == 0)
                archive_entry_set_size(entry, e.bytes.size());
        }
        ok = ok && archive_write_header(a, entry) == ARCHIVE_OK;
        // Sends the zeros in blocks of up to 1 MiB: 1 GB takes 1024 rounds from the one shared
        // block, and 600 KiB takes a single, shortened round.
        for (qint64 left = e.zeros; ok && left > 0; left -= zeros.size())
            ok = archive_write_data(
                     a, zeros.constData(), size_t(std::min<qint64>(left, zeros.size())))
                > 0;
        if (ok && e.zeros == 0 && e.linkTo.isEmpty() && !e.bytes.isEmpty())
            ok = archive_write_data(a, e.bytes.constData(), size_t(e.bytes.size()))
                == e.bytes.size();
        archive_entry_free(entry);
    }
    // The close comes before "&& ok" so that it runs even after an earlier failure. It also writes
    // the zip's closing directory, so its own result counts.
    ok = archive_write_close(a) == ARCHIVE_OK && ok;
    archive_write_free(a);
    return ok;
}

// The name inside is fixed, whatever the entry in the package is called; an imported list is
// therefore expected as "Głoska sz.zestaw" even when packed as "x.zestaw".
QByteArray setText(const QList<QByteArray>& words)
{
    return serialiseWordSet({QStringLiteral("Głoska sz"), words});
}

} // namespace

// A teacher's set with pictures (one named in capitals), recordings, a split and a word
// without a picture: packed, then taken into an empty folder, every file as it was.
void SetsTest::exportThenImportIsByteIdentical()
{
    // Created before any import and kept to the end, because the messages and questions are
    // counted after both imports.
    RecordingPlatform system;
    // A fixed seed makes the recordings the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(25);
    QTemporaryDir from, to;
    const QString sz = QStringLiteral("Głoska sz.zestaw");
    QVERIFY(writeFile(from.filePath(sz), setText({"szafa", "kosz", "żółw", "pies"})));
    QVERIFY(writeFile(from.filePath(QStringLiteral("szafa.jpg")), jpegBytes(Qt::red)));
    QVERIFY(writeFile(from.filePath(QStringLiteral("szafa.wav")), randomBytes(rng, 5000)));
    // The set says "kosz" and the files say "Kosz", with the ending in capitals too: matching must
    // ignore case, yet the names must arrive spelt as they were.
    QVERIFY(writeFile(from.filePath(QStringLiteral("Kosz.JPG")), jpegBytes(Qt::green)));
    QVERIFY(writeFile(from.filePath(QStringLiteral("Kosz.wav")), randomBytes(rng, 3000)));
    QVERIFY(writeFile(from.filePath(QStringLiteral("żółw.jpg")), jpegBytes(Qt::blue)));
    QVERIFY(writeFile(
        from.filePath(QStringLiteral("kot.jpg")), jpegBytes(Qt::black))); // not in the set
    // Only the split of "szafa" may travel. "odzież" is not in the set, so the imported file is
    // expected to hold the first line alone.
    QVERIFY(writeFile(from.filePath(QStringLiteral("podzialy.txt")), "sza|fa\nod|zież\n"));

    const QString package = to.filePath(QStringLiteral("sz.klockozestaw"));
    const ExportResult out = exportSet(from.path(), from.filePath(sz), package);
    QVERIFY2(out.error.isEmpty(), qPrintable(out.error));
    QCOMPARE(out.notes.size(), 1); // "pies" has no picture
    QVERIFY(out.notes.first().contains(QStringLiteral("pies")));

    const QString folder = to.filePath(QStringLiteral("katalog"));
    QVERIFY(QDir().mkdir(folder));
    const ImportResult in = importPackageAsking(nullptr, package, folder);
    QVERIFY2(in.error.isEmpty(), qPrintable(in.error));
    QCOMPARE(in.setFile, sz);
    for (const char* name :
        {"Głoska sz.zestaw", "szafa.jpg", "szafa.wav", "Kosz.JPG", "Kosz.wav", "żółw.jpg"})
        QVERIFY2(fileBytes(QDir(folder).filePath(QString::fromUtf8(name)))
                == fileBytes(from.filePath(QString::fromUtf8(name))),
            name);
    QCOMPARE(
        fileBytes(QDir(folder).filePath(QStringLiteral("podzialy.txt"))), QByteArray("sza|fa\n"));
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("kot.jpg"))));
    // Seven is the set file, three pictures, two recordings and podzialy.txt.
    QCOMPARE(listing(folder).size(), 7); // no staging folder left behind
    QCOMPARE(system.messages.size(), 1);

    // Taken in a second time: the same files, no question, nothing written.
    const ImportResult again = importPackageAsking(nullptr, package, folder);
    QVERIFY(again.error.isEmpty());
    QVERIFY(again.written.isEmpty());
    QVERIFY(system.choiceQuestions.isEmpty());
}

// The test table stores its columns as meta types, so this has to stand outside any function and
// before the first addColumn or QFETCH of the list.
Q_DECLARE_METATYPE(QList<ZipEntry>)

void SetsTest::hostilePackagesAreRefused_data()
{
    QTest::addColumn<QList<ZipEntry>>("entries");
    QTest::addColumn<qint64>("totalLimit");
    QTest::addColumn<QString>("says");
    // The list names the hostile entries' words too, so that nothing but the checks on the
    // entries keeps them out.
    const ZipEntry list {
        "x.zestaw", setText({"kot", "dom", "../kot", "/tmp/kot", "a/kot", "..\\kot", ".kot"})};
    const ZipEntry picture {"dom.jpg", jpegBytes(Qt::gray)};
    // Rows that are not about size use the usual limit, so they can only be refused for the reason
    // they name.
    const qint64 normal = PackageLimits {}.totalBytes;
    const QString outside = QStringLiteral("poza wybrany katalog");
    QTest::newRow("a path up out of the folder")
        << QList<ZipEntry> {list, picture, {"../kot.jpg", jpegBytes(Qt::red)}} << normal << outside;
    QTest::newRow("an absolute path")
        << QList<ZipEntry> {list, {"/tmp/kot.jpg", jpegBytes(Qt::red)}, picture} << normal
        << outside;
    QTest::newRow("a path into a folder")
        << QList<ZipEntry> {list, picture, {"a/kot.jpg", jpegBytes(Qt::red)}} << normal << outside;
    QTest::newRow("a Windows path up")
        << QList<ZipEntry> {list, picture, {"..\\kot.jpg", jpegBytes(Qt::red)}} << normal
        << outside;
    QTest::newRow("a hidden file")
        << QList<ZipEntry> {list, picture, {".kot.jpg", jpegBytes(Qt::red)}} << normal << outside;
    // The entry has the harmless name "kot.jpg", so the refusal must come from its kind, not from
    // its name.
    QTest::newRow("a link out of the folder")
        << QList<ZipEntry> {list, picture, {"kot.jpg", {}, 0, "/etc/passwd"}} << normal
        << QStringLiteral("nie jest zwykłym plikiem");
    QTest::newRow("a bomb: 1 GB of zeros, its size not in the header") << QList<ZipEntry> {
        list, picture, {"kot.jpg", {}, 1LL << 30}} << normal << QStringLiteral("za duży");
    // Each picture unpacks to 614,400 bytes, under the limit of 1,048,576, but together they make
    // 1,228,800. The limit has to be kept on the running total, not per file.
    QTest::newRow("files small alone, too large together")
        << QList<ZipEntry> {list, {"dom.jpg", {}, 600 * 1024}, {"kot.jpg", {}, 600 * 1024}}
        << qint64(1024 * 1024) << QStringLiteral("za duży");
    QTest::newRow("no list of words")
        << QList<ZipEntry> {picture} << normal << QStringLiteral("listy słów");
    QTest::newRow("a broken list")
        << QList<ZipEntry> {{"x.zestaw", "kot\n"}, picture} << normal << QStringLiteral("nagłówka");
}

// Catches: a file written outside the chosen folder, an unpacking that trusts the size an
// archive claims, a link followed; and a refused package that leaves half its files, or
// its unpacking folder, behind.
void SetsTest::hostilePackagesAreRefused()
{
    QFETCH(QList<ZipEntry>, entries);
    QFETCH(qint64, totalLimit);
    QFETCH(QString, says);
    QTemporaryDir parent;
    const QString folder = parent.filePath(QStringLiteral("katalog"));
    QVERIFY(QDir().mkdir(folder));
    // A picture already stands under the name several entries aim at, so an overwrite would show
    // as a changed size in the listing.
    QVERIFY(writeFile(QDir(folder).filePath(QStringLiteral("kot.jpg")), jpegBytes(Qt::black)));
    const QString package = parent.filePath(QStringLiteral("obcy.klockozestaw"));
    QVERIFY(writeZip(package, entries));
    // Taken of the parent, not just the chosen folder, so that a file escaping one level up is
    // seen too. The package is already written and is part of both listings.
    const QStringList before = listing(parent.path());
    PackageLimits limits;
    limits.totalBytes = totalLimit;
    // The answer is the most permissive one, so nothing stays unwritten merely because a clash was
    // settled in favour of the old file.
    const ImportResult result = importSet(
        package, folder, [](const QString&) { return Clash::Replace; }, limits);
    QVERIFY2(result.error.contains(says), qPrintable(result.error));
    QVERIFY(result.written.isEmpty());
    QCOMPARE(listing(parent.path()), before);
}

// A name the game refuses is told and left out; the rest of the set comes in.
void SetsTest::refusedNamesAreLeftOut()
{
    QTemporaryDir dir;
    const QString package = dir.filePath(QStringLiteral("p.klockozestaw"));
    // Among the entries only the list and "dom.jpg" are acceptable: the others have a space and a
    // digit, an underscore, 22 letters, or an ending that is neither picture nor recording.
    QVERIFY(writeZip(package,
        {{"x.zestaw", setText({"dom", "kot"})}, {"dom.jpg", jpegBytes(Qt::gray)},
            {"kot 2.jpg", jpegBytes(Qt::red)}, {"kot_.wav", "x"},
            {"abcdefghijklmnopqrstuv.jpg", jpegBytes(Qt::red)}, {"notatki.exe", "MZ"}}));
    const QString folder = dir.filePath(QStringLiteral("k"));
    QVERIFY(QDir().mkdir(folder));
    const ImportResult result
        = importSet(package, folder, [](const QString&) { return Clash::Keep; });
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    // The extra parentheses keep the commas inside the list from being read as further macro
    // arguments. The order relies on QDir's default sorting by name without regard to case, which
    // puts "dom" before "Głoska".
    QCOMPARE(QDir(folder).entryList(QDir::Files),
        (QStringList {QStringLiteral("dom.jpg"), QStringLiteral("Głoska sz.zestaw")}));
    const QString notes = result.notes.join(QLatin1Char('\n'));
    // The last text concerns the set's own word: with "kot 2.jpg" left out, "kot" stays in the set
    // without a picture, and that has to be told as well.
    for (const char* told : {"kot 2.jpg", "kot_.wav", "abcdefghijklmnopqrstuv.jpg", "notatki.exe",
             "„kot” nie ma obrazka"})
        QVERIFY2(notes.contains(QString::fromUtf8(told)), qPrintable(notes));
}

void SetsTest::clashesAreAsked_data()
{
    QTest::addColumn<int>("answer"); // the button pressed: keep, replace, both; -1 closed
    QTest::addColumn<QStringList>("pictures"); // the folder's pictures after
    QTest::addColumn<bool>("newRecording");
    QTest::newRow("keep") << 0 << QStringList {QStringLiteral("kot.jpg")} << false;
    QTest::newRow("replace") << 1 << QStringList {QStringLiteral("kot.jpg")} << true;
    // The new picture goes in beside the old one under the same word with the ending in capitals,
    // which needs a file system that tells case apart. A word's recording is not doubled, so the
    // old one stays.
    QTest::newRow("both") << 2 << QStringList {QStringLiteral("kot.JPG"), QStringLiteral("kot.jpg")}
                          << false;
    QTest::newRow("closed: nothing replaced")
        << -1 << QStringList {QStringLiteral("kot.jpg")} << false;
}

// Catches: a parent's picture or recording overwritten without a question, and a question
// asked once per file rather than once per word.
void SetsTest::clashesAreAsked()
{
    QFETCH(int, answer);
    QFETCH(QStringList, pictures);
    QFETCH(bool, newRecording);
    RecordingPlatform system;
    // The answer is queued before the import, which asks its question while importPackageAsking
    // runs.
    system.choiceAnswers = {answer};
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("k"));
    QVERIFY(QDir().mkdir(folder));
    const QByteArray oldPicture = jpegBytes(Qt::black), newPicture = jpegBytes(Qt::white);
    QVERIFY(writeFile(QDir(folder).filePath(QStringLiteral("kot.jpg")), oldPicture));
    QVERIFY(writeFile(QDir(folder).filePath(QStringLiteral("kot.wav")), "stare"));
    const QString package = dir.filePath(QStringLiteral("p.klockozestaw"));
    QVERIFY(writeZip(
        package, {{"x.zestaw", setText({"kot"})}, {"kot.jpg", newPicture}, {"kot.wav", "nowe"}}));
    const ImportResult result = importPackageAsking(nullptr, package, folder);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    // Both the picture and the recording clash, yet one question about "kot" must cover them.
    QCOMPARE(system.choiceQuestions.size(), 1);
    QVERIFY(system.choiceQuestions.first().contains(QStringLiteral("„kot”")));
    // The name filter ignores case, so "*.jpg" finds "kot.JPG" too, while sorting by QDir::Name
    // alone respects it and puts the capitals first, as the "both" row expects.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name), pictures);
    // Only "replace" may change the bytes under the old name; for "both" the new picture is
    // checked separately under the other name.
    QCOMPARE(fileBytes(QDir(folder).filePath(QStringLiteral("kot.jpg"))),
        answer == 1 ? newPicture : oldPicture);
    if (answer == 2)
        QCOMPARE(fileBytes(QDir(folder).filePath(QStringLiteral("kot.JPG"))), newPicture);
    QCOMPARE(fileBytes(QDir(folder).filePath(QStringLiteral("kot.wav"))),
        QByteArray(newRecording ? "nowe" : "stare"));
}

// The application object this sets up is needed by the settings page's widgets and by the fonts
// used in printing. The moc output is included below because the Q_OBJECT class is declared in a
// source file, not in a header.
QTEST_MAIN(SetsTest)
#include "test_sets.moc"
