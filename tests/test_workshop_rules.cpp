// The workshop's rules as plain functions: which words may be saved, the size and form of
// a saved picture, the clean-up of a recording, and following the catalogue's places.

#include "game/catalogue_reread.h"
#include "game/folder_rules.h"
#include "game/word_rules.h"
#include "pictures/exif_preview.h"
#include "pictures/picture_export.h"
#include "tests/support/fixtures.h"
#include "workshop/folder_changes.h"
#include "workshop/own_folder.h"
#include "workshop/recording_cleanup.h"
#include "workshop/thumbnail_loader.h"
#include "workshop/word_check.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QtEndian>
#include <QtTest>

#include <sndfile.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

using namespace workshop;

// Runs the rules behind the workshop as plain function calls and compares the results with values
// worked out by hand. The helpers below build JPEGs, sample runs and odd files, and walk the saved
// JPEG's bytes themselves, so that a result is not judged by the code that made it. Each slot
// ending in _data fills a table, and Qt Test runs the slot of the same name once for every row.
// The test class keeps no fields; files go into a temporary folder made inside each test, so the
// tests need no order among themselves. The verdict type is declared to Qt's meta-type system
// because it is a table column.
Q_DECLARE_METATYPE(workshop::WordVerdict)

namespace {

// Returns the bytes by value, so they outlive the buffer. A failed write aborts the whole run:
// QVERIFY returns from its function without a value, so it cannot be used in a helper that returns
// bytes.
QByteArray encodeJpeg(const QImage& img)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "jpeg");
    if (!w.write(img))
        qFatal("cannot encode");
    return buf.data();
}

// The markers of the segments before the first scan.
QList<int> headerMarkers(const QByteArray& jpeg)
{
    QList<int> markers;
    // Walking starts behind the two-byte start-of-image marker, which has no length field.
    int i = 2;
    while (i + 3 < jpeg.size() && uchar(jpeg[i]) == 0xFF) {
        const int m = uchar(jpeg[i + 1]);
        markers << m;
        // The start of scan is listed, but the walk ends there: compressed data follows it, and
        // that has no length to step over.
        if (m == 0xDA)
            break;
        // A segment's length is big-endian and counts its own two bytes but not the two of the
        // marker. A comment that begins FF FE 00 12 has length 18, so the next marker is 20 bytes
        // further on.
        i += 2 + ((uchar(jpeg[i + 2]) << 8) | uchar(jpeg[i + 3]));
    }
    return markers;
}

// The first value of the first quantisation table: 3 at quality 90 with libjpeg's tables.
int firstQuantValue(const QByteArray& jpeg)
{
    int i = 2;
    while (i + 5 < jpeg.size() && uchar(jpeg[i]) == 0xFF) {
        // In a table segment the marker takes bytes 0 and 1, the length 2 and 3, and the precision
        // and table number byte 4, so the first value is at 5. For quality 90 libjpeg scales its
        // standard table by 20 percent, and the leading 16 becomes (16 * 20 + 50) / 100 = 3 in
        // whole numbers.
        if (uchar(jpeg[i + 1]) == 0xDB)
            return uchar(jpeg[i + 5]);
        i += 2 + ((uchar(jpeg[i + 2]) << 8) | uchar(jpeg[i + 3]));
    }
    // No table found: -1 cannot be mistaken for a byte of a table.
    return -1;
}

// Builds a recording from runs of (count, level). Within a run the samples alternate between
// -level and +level, starting with the negative one, so {2, 900} gives -900, 900 and level 0 gives
// silence. The index restarts with each run. A level must have a negative that fits 16 bits, which
// rules out -32768.
std::vector<int16_t> pattern(std::initializer_list<std::pair<int, int16_t>> runs)
{
    std::vector<int16_t> out;
    for (const auto& [count, level] : runs)
        for (int i = 0; i < count; ++i)
            out.push_back(i % 2 ? level : int16_t(-level));
    return out;
}

using fixtures::ExifLayout;
using fixtures::exifSegment;
using fixtures::withExif;

// False when the file cannot be opened or fewer bytes were taken than given. The file is closed
// when the function returns, so the reader under test finds it complete.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Where the preview starts in a file of SOI + the EXIF segment + the photo.
constexpr int kPreviewInFile = 2 + 4 + 6 + fixtures::kExifPreviewAt;

// A picture whose left half is one colour and right half another, so that a turn shows.
QImage halves(QSize size, QColor left, QColor right)
{
    // The whole picture gets the right colour and the left half is painted over it; with an odd
    // width the spare column stays on the right. The painter is a temporary that ends with its
    // statement, so no painter is active on the image when it is returned.
    QImage img(size, QImage::Format_RGB32);
    img.fill(right);
    QPainter(&img).fillRect(QRect(0, 0, size.width() / 2, size.height()), left);
    return img;
}

// JPEG does not keep colours exact, so each channel may be off by up to 39. The colours compared
// in these tests differ from one another by 255 in at least one channel, so the slack cannot
// confuse them.
bool near(QRgb pixel, QColor colour)
{
    return std::abs(qRed(pixel) - colour.red()) < 40
        && std::abs(qGreen(pixel) - colour.green()) < 40
        && std::abs(qBlue(pixel) - colour.blue()) < 40;
}

} // namespace

// Qt Test calls the private slots in the order they are declared and finds a table by the name of
// its test plus _data, without running the table as a test. A renamed test therefore has to take
// its table along.
class WorkshopRulesTest : public QObject {
    Q_OBJECT
private slots:
    void wordCheck_data();
    void wordCheck();
    void everyVerdictHasAPolishReason();
    void savedSize_data();
    void savedSize();
    void phonePhotoIsSavedUprightSmallAndWithoutMetadata();
    void transparencyBecomesWhite();
    void hostileOrOddFilesAreRefusedWithAReason();
    void exifPreviewIsFound_data();
    void exifPreviewIsFound();
    void previewServes_data();
    void previewServes();
    void thumbnailComesFromAFittingPreviewUpright();
    // The table and its test have another slot between them here; the pairing goes by name, not by
    // place.
    void unfitPreviewFallsBackToThePhoto_data();
    void previewPaneIsDecodedFromThePhoto();
    void unfitPreviewFallsBackToThePhoto();
    void voicedRange_data();
    void voicedRange();
    void normalisingBringsThePeakToTheTarget();
    void wavBytesAre16BitMono44k();
    void catalogueFollowsNames();
    void pictureNames_data();
    void pictureNames();
    void effectSoundsAreTheGamesOwn();
    void lastPlayedPictureStays();
    void trashLanding_data();
    void trashLanding();
    void ownFolderTakesAFreeName();
    void ownFolderCopiesWhatTheGamePlays();
    void helpAndManualTellTheParent();
};

// A row is what was typed, the words already in the folder, the word being renamed (empty for a
// new picture) and the expected verdict.
void WorkshopRulesTest::wordCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<QByteArray>>("existing");
    QTest::addColumn<QByteArray>("own");
    QTest::addColumn<WordVerdict>("verdict");
    const QList<QByteArray> folder {"kot", "żaba", QByteArray("z\xCC\x87mija")}; // the last in NFD
    // The letter is U+017C, two bytes in UTF-8. Twenty of them make 40 bytes and are still
    // accepted, while 21 letters are not, so the limit counts letters and not bytes.
    const QString twenty = QString(20, QChar(0x17C));
    QTest::newRow("plain word") << "pies" << folder << QByteArray() << WordVerdict::Acceptable;
    QTest::newRow("blanks around are dropped")
        << "  pies " << folder << QByteArray() << WordVerdict::Acceptable;
    QTest::newRow("empty") << "" << folder << QByteArray() << WordVerdict::Empty;
    QTest::newRow("only blanks") << "   " << folder << QByteArray() << WordVerdict::Empty;
    QTest::newRow("space inside") << "mały kot" << folder << QByteArray()
                                  << WordVerdict::ForbiddenChar;
    QTest::newRow("dash") << "kot-ek" << folder << QByteArray() << WordVerdict::ForbiddenChar;
    QTest::newRow("underscore") << "kot_ek" << folder << QByteArray() << WordVerdict::ForbiddenChar;
    QTest::newRow("digit") << "kot2" << folder << QByteArray() << WordVerdict::ForbiddenChar;
    // An ordinary space inside a word is a forbidden character, but a no-break space counts as
    // invisible: it looks like a plain space, so the verdict has to tell the two apart.
    QTest::newRow("no-break space")
        << QString::fromUtf8("ma\u00A0kot") << folder << QByteArray() << WordVerdict::Invisible;
    QTest::newRow("zero-width space")
        << QString::fromUtf8("ko\u200Bt") << folder << QByteArray() << WordVerdict::Invisible;
    QTest::newRow("soft hyphen") << QString::fromUtf8("ko\u00ADtek") << folder << QByteArray()
                                 << WordVerdict::Invisible;
    QTest::newRow("direction override")
        << QString::fromUtf8("\u202Ekot") << folder << QByteArray() << WordVerdict::Invisible;
    QTest::newRow("20 Polish letters")
        << twenty << folder << QByteArray() << WordVerdict::Acceptable;
    QTest::newRow("21 Polish letters")
        << twenty + u"a"_s << folder << QByteArray() << WordVerdict::TooLong;
    // A slash and a leading dot get the file name verdict and not the one for forbidden
    // characters, although a dash or an underscore gets the latter.
    QTest::newRow("slash") << "kot/pies" << folder << QByteArray() << WordVerdict::NotAFileName;
    QTest::newRow("leading dot hides the file")
        << ".kot" << folder << QByteArray() << WordVerdict::NotAFileName;
    QTest::newRow("same word, other case")
        << "KOT" << folder << QByteArray() << WordVerdict::Exists;
    // The literal is in two pieces because a and b are hexadecimal digits: written together, they
    // would be read as part of the \x87 escape.
    QTest::newRow("typed decomposed, saved composed") << QString::fromUtf8(
        "z\xCC\x87"
        "aba") << folder << QByteArray() << WordVerdict::Exists;
    // Case and composition differ at once: a composed capital is typed, and the folder holds a
    // small z followed by a combining dot. Both differences have to be evened out before
    // comparing.
    QTest::newRow("composed against a decomposed file")
        << "Żmija" << folder << QByteArray() << WordVerdict::Exists;
    // The word being renamed does not stand in its own way when only its case changes. The next
    // row sets the limit: the very same spelling is still refused as existing, since there is
    // nothing to rename.
    QTest::newRow("rename to another case of itself")
        << "Kot" << folder << QByteArray("kot") << WordVerdict::Acceptable;
    QTest::newRow("rename to itself changes nothing")
        << "kot" << folder << QByteArray("kot") << WordVerdict::Exists;
    QTest::newRow("rename onto another word")
        << "żaba" << folder << QByteArray("kot") << WordVerdict::Exists;
    QTest::newRow("rename to a new word")
        << "kotek" << folder << QByteArray("kot") << WordVerdict::Acceptable;
}

void WorkshopRulesTest::wordCheck()
{
    QFETCH(QString, typed);
    QFETCH(QList<QByteArray>, existing);
    QFETCH(QByteArray, own);
    QFETCH(WordVerdict, verdict);
    // For accepted rows savedWord is given the text as it was typed, with the blanks around "
    // pies " still there, so it cannot count on a tidied copy from checkNewWord.
    QCOMPARE(checkNewWord(typed, existing, own), verdict);
    // Whatever is accepted is saved composed, and the game's folder check lets it through.
    if (verdict == WordVerdict::Acceptable)
        QVERIFY(gameAcceptsWord(savedWord(typed)));
}

void WorkshopRulesTest::everyVerdictHasAPolishReason()
{
    // The verdicts are listed by hand, so a new one has to be added here to be checked. Refused
    // has no row in the wordCheck table; this loop is where its text is covered.
    for (WordVerdict v : {WordVerdict::Acceptable, WordVerdict::Empty, WordVerdict::ForbiddenChar,
             WordVerdict::Invisible, WordVerdict::TooLong, WordVerdict::NotAFileName,
             WordVerdict::Refused, WordVerdict::Exists})
        QVERIFY(!verdictText(v, u"x"_s).isEmpty());
    // The message for a word that is too long has to give the number of letters typed, here 23.
    QVERIFY(verdictText(WordVerdict::TooLong, QString(23, u'a')).contains(u"23"_s));
    // The typed word has no bracket of its own, so one found in the message was put there by the
    // message. It is what lets a character that cannot be seen show up in the text.
    QVERIFY(verdictText(WordVerdict::Invisible, QString::fromUtf8("ko\u200Bt")).contains(u"["_s));
}

void WorkshopRulesTest::savedSize_data()
{
    QTest::addColumn<QSize>("upright");
    QTest::addColumn<QSize>("saved");
    // The long side comes down to 1600 and the other follows in proportion: 4000 to 1600 is a
    // factor of 0.4, and 3000 * 0.4 = 1200.
    QTest::newRow("landscape photo") << QSize(4000, 3000) << QSize(1600, 1200);
    QTest::newRow("portrait photo") << QSize(3000, 4000) << QSize(1200, 1600);
    QTest::newRow("exactly the limit") << QSize(1600, 900) << QSize(1600, 900);
    QTest::newRow("small, never enlarged") << QSize(640, 480) << QSize(640, 480);
    // The factor is 0.2, and 2 * 0.2 = 0.4 would round to a height of 0, which is no picture at
    // all, so a side is kept at 1 or more.
    QTest::newRow("thin strip keeps a pixel") << QSize(8000, 2) << QSize(1600, 1);
    // The expected QSize() is -1 by -1 and invalid, which is not equal to 0 by 0: an empty input
    // has to give an invalid size.
    QTest::newRow("no picture") << QSize(0, 0) << QSize();
}

void WorkshopRulesTest::savedSize()
{
    QFETCH(QSize, upright);
    QFETCH(QSize, saved);
    QCOMPARE(savedPictureSize(upright), saved);
}

void WorkshopRulesTest::phonePhotoIsSavedUprightSmallAndWithoutMetadata()
{
    // Catches a picture saved lying on its side, too big, at the wrong quality, or still
    // carrying the phone's EXIF (which is where a photo's location lives) or comments;
    // and a photo refused for megabytes of comments, or read past an XMP block before its
    // EXIF without turning (Qt's reader alone reads the first APP1 only).
    QImage stored(2000, 1000, QImage::Format_RGB32);
    // Stored lying down: the left 1000 columns are red and the rest blue, so the place of the red
    // after reading tells which way the picture was turned.
    stored.fill(Qt::blue);
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 1000; ++x)
            stored.setPixel(x, y, qRgb(255, 0, 0));
    // Orientation 6 asks for a quarter turn clockwise, which brings the stored left edge to the
    // top. 2000 x 1000 becomes 1000 x 2000, and the limit of 1600 then makes it 800 x 1600.
    QByteArray jpeg = fixtures::withExifOrientation(encodeJpeg(stored), 6);
    // The length 0x12 is 18: two bytes for itself and 16 of text. The size 20 is given to the
    // constructor because the literal holds a zero byte, where a plain C string would end.
    const QByteArray comment("\xFF\xFE\x00\x12GPS 52.23N 21.0E", 20);
    // 0xFFFF is the largest length a segment can declare: 2 bytes for itself and 65533 of content.
    // Repeated 40 times below, these comments add about 2.6 million bytes ahead of the picture
    // data.
    const QByteArray longComment = QByteArray("\xFF\xFE\xFF\xFF", 4) + QByteArray(65533, 'k');
    // Also an APP1 segment, like EXIF, but with another signature. The length 0x30 is 48: 2 bytes
    // for itself, 28 of signature and 18 blanks.
    const QByteArray xmp = QByteArray("\xFF\xE1\x00\x30http://ns.adobe.com/xap/1.0/", 32)
        + QByteArray(0x30 - 2 - 28, ' ');
    // Everything is inserted right after the start-of-image marker, so a reader has to pass all
    // the comments and the XMP block to reach the orientation.
    jpeg = jpeg.left(2) + comment + longComment.repeated(40) + xmp + jpeg.mid(2);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"IMG_2034.JPG"_s);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(jpeg) == jpeg.size());
    // Closing writes out what QFile still buffers; the picture is read back by its path, through
    // another file object.
    f.close();

    QString error;
    const QImage read = readPictureFile(path, kSavedLongSide, &error);
    QVERIFY2(!read.isNull(), qPrintable(error));
    const QByteArray saved = savedJpeg(read);
    const QImage back = QImage::fromData(saved, "JPEG");
    QCOMPARE(back.size(), QSize(800, 1600)); // turned upright: the stored left half is the top
    // The sample points lie well inside each half: red covers rows 0 to 799 of the upright picture
    // and blue the rest, so blurring at the border cannot reach rows 200 and 1400.
    QVERIFY(qRed(back.pixel(400, 200)) > 200 && qBlue(back.pixel(400, 200)) < 60);
    QVERIFY(qBlue(back.pixel(400, 1400)) > 200 && qRed(back.pixel(400, 1400)) < 60);
    const QList<int> markers = headerMarkers(saved);
    QVERIFY(!markers.isEmpty());
    QVERIFY2(!markers.contains(0xE1) && !markers.contains(0xFE), "EXIF or comment left in");
    // The marker walk ends at the first scan, so the text is also looked for in the whole file.
    QVERIFY(!saved.contains("GPS") && !saved.contains("Exif"));
    QCOMPARE(firstQuantValue(saved), 3); // quality 90
}

void WorkshopRulesTest::transparencyBecomesWhite()
{
    QImage clip(40, 20, QImage::Format_ARGB32);
    // Qt::transparent is black with zero alpha. If the alpha were merely dropped, the saved
    // picture would be black, with a grey value of 0, instead of white. The check below asks for
    // more than 245 and not for 255, to leave room for JPEG's rounding.
    clip.fill(Qt::transparent);
    const QImage back = QImage::fromData(savedJpeg(clip), "JPEG");
    QCOMPARE(back.size(), QSize(40, 20));
    QVERIFY(qGray(back.pixel(10, 10)) > 245);
}

void WorkshopRulesTest::hostileOrOddFilesAreRefusedWithAReason()
{
    // Catches a FIFO blocking the reader for ever, and a cut-short JPEG shown half grey.
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"rura.jpg"_s);
    // Opening a FIFO to read waits until somebody opens it to write, and nobody does here. A
    // reader that simply opened the path would hang the test instead of failing it.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
    const QString cut = dir.filePath(u"ucięty.jpg"_s);
    QImage img(300, 200, QImage::Format_RGB32);
    img.fill(Qt::green);
    const QByteArray whole = encodeJpeg(img);
    QFile f(cut);
    // The first half of a valid file still starts like a JPEG, so looking at its opening bytes is
    // not enough to refuse it.
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(whole.left(whole.size() / 2)) > 0);
    f.close();
    const QString text = dir.filePath(u"list.jpg"_s);
    QFile t(text);
    QVERIFY(t.open(QIODevice::WriteOnly) && t.write("to nie obrazek") > 0);
    t.close();
    for (const QString& path : {fifo, cut, text, dir.filePath(u"nie-ma.png"_s)}) {
        // The reason is a fresh string for each path, so one left by the file before cannot pass
        // for this file's.
        QString error;
        QVERIFY(readPictureFile(path, kSavedLongSide, &error).isNull());
        QVERIFY2(!error.isEmpty(), qPrintable(path));
    }
}

void WorkshopRulesTest::voicedRange_data()
{
    QTest::addColumn<std::vector<int16_t>>("samples");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");
    // The word fills samples 1000 to 1499. With a margin of 100 on each side the range is 900 to
    // 1600, its end being one past the last sample kept.
    QTest::newRow("silence, word, silence")
        << pattern({{1000, 0}, {500, 8000}, {2000, 0}}) << 100 << 900 << 1600;
    // The margin is cut at the edges: 0 - 100 stays 0 here, and in the next row 1500 + 100 stops
    // at 1550, the length of the recording.
    QTest::newRow("word at the very start") << pattern({{500, 8000}, {2000, 0}}) << 100 << 0 << 600;
    QTest::newRow("margin kept within the end")
        << pattern({{1000, 0}, {500, 8000}, {50, 0}}) << 100 << 900 << 1550;
    // With no margin the expected range is exactly the word, so even one sample of hiss taken in
    // at either side would show.
    QTest::newRow("hiss below the noise floor")
        << pattern({{1000, 200}, {500, 8000}, {1000, 300}}) << 0 << 1000 << 1500;
    // The click, at 900, is louder than the hiss in the other rows, yet beside a word at 20000 it
    // must not stretch the range to the end of the recording.
    QTest::newRow("a soft click far from a loud word")
        << pattern({{1000, 0}, {500, 20000}, {1000, 0}, {2, 900}}) << 0 << 1000 << 1500;
    // Equal begin and end stand for "nothing voiced"; the test then asks for an empty range and an
    // empty cleaned recording.
    QTest::newRow("nothing but silence") << pattern({{3000, 0}}) << 100 << 0 << 0;
    QTest::newRow("nothing but hiss") << pattern({{3000, 400}}) << 100 << 0 << 0;
    QTest::newRow("empty") << std::vector<int16_t>() << 100 << 0 << 0;
}

void WorkshopRulesTest::voicedRange()
{
    QFETCH(std::vector<int16_t>, samples);
    QFETCH(int, margin);
    QFETCH(int, begin);
    QFETCH(int, end);
    CleanupRules rules;
    // Only the margin comes from the row; the other rules keep their defaults, so changing those
    // can change what these rows expect.
    rules.marginSamples = margin;
    // The namespace has to be written out: inside this class the plain name means the test slot,
    // which hides the function.
    const SampleRange r = workshop::voicedRange(samples, rules);
    if (begin == end) {
        QVERIFY(r.empty());
        QVERIFY(cleanedRecording(samples, rules).empty());
    } else {
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(r, (SampleRange {std::size_t(begin), std::size_t(end)}));
        QCOMPARE(cleanedRecording(samples, rules).size(), std::size_t(end - begin));
    }
}

void WorkshopRulesTest::normalisingBringsThePeakToTheTarget()
{
    // The peak is taken by size and not by sign: -2000 goes to -29491, a factor of 14.7455. Then
    // 1000 becomes 14745.5, rounded to 14746, and 500 becomes 7372.75, rounded to 7373.
    std::vector<int16_t> quiet {0, 1000, -2000, 500};
    normalisePeak(quiet, 29491);
    QCOMPARE(quiet, (std::vector<int16_t> {0, 14746, -29491, 7373}));
    std::vector<int16_t> loudest {-32768, 16384}; // the most negative sample does not overflow
    normalisePeak(loudest, 29491);
    QCOMPARE(loudest, (std::vector<int16_t> {-29491, 14746}));
    // Silence has a peak of 0 and so no factor to scale by; it has to come back unchanged.
    std::vector<int16_t> silence(10, 0);
    normalisePeak(silence, 29491);
    QCOMPARE(silence, std::vector<int16_t>(10, 0));
    // Here the target is not passed: with the default rules cleaning also lifts the peak, from
    // 3000 to 29491. The run contains positive samples at full level, so the largest signed value
    // is the peak.
    const std::vector<int16_t> cleaned
        = cleanedRecording(pattern({{100, 0}, {10, 3000}, {100, 0}}));
    QCOMPARE(*std::max_element(cleaned.begin(), cleaned.end()), int16_t(29491));
}

void WorkshopRulesTest::wavBytesAre16BitMono44k()
{
    // Both ends of the 16-bit range and the smallest steps around zero are included, so scaling,
    // clipping or swapped bytes would change at least one sample.
    const std::vector<int16_t> samples {0, 1, -1, 32767, -32768, 1234};
    const QByteArray bytes = wavFileBytes(samples);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"słowo.wav"_s);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    f.close();
    // libsndfile wants the format field zeroed before a file is opened for reading, hence the
    // empty braces.
    SF_INFO info {};
    SNDFILE* sf = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    QVERIFY(sf);
    QCOMPARE(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    QCOMPARE(info.channels, 1);
    QCOMPARE(info.samplerate, 44100);
    std::vector<int16_t> back(samples.size());
    // The count is in samples; with one channel that is the same as frames.
    QCOMPARE(sf_read_short(sf, back.data(), sf_count_t(back.size())), sf_count_t(samples.size()));
    sf_close(sf);
    QCOMPARE(back, samples);
}

void WorkshopRulesTest::catalogueFollowsNames()
{
    // Catches the no-repeat marks sticking to places instead of pictures after the
    // workshop added or removed some: the game would skip new ones and repeat old ones.
    const QList<QByteArray> before {"dom.jpg", "kot.jpg", "pies.jpg"};
    // Compared with the list before, "ala" is new in front, "kot" is gone and "ryba" is new at the
    // end, so "dom" moves from place 0 to 1 while "pies" stays at 2.
    const QList<QByteArray> after {"ala.jpg", "dom.jpg", "pies.jpg", "ryba.jpg"};
    // "dom" and "kot" were shown; only "dom" is left, now at place 1. The result ends with the
    // last mark that is set, so {false, true} stands for four pictures, and the places after it
    // count as not shown.
    QCOMPARE(followShown(before, {true, true, false}, after), (std::vector<bool> {false, true}));
    QCOMPARE(
        followShown(before, {false, false, true}, after), (std::vector<bool> {false, false, true}));
    QCOMPARE(followShown(before, {}, after), std::vector<bool>());
    QCOMPARE(followIndex(before, 2, after), 2);
    QCOMPARE(followIndex(before, 0, after), 1);
    QCOMPARE(followIndex(before, 1, after), -1); // removed
    // An index outside the old list, whether -1 or 7 for three pictures, gives -1 and is not
    // looked up.
    QCOMPARE(followIndex(before, -1, after), -1);
    QCOMPARE(followIndex(before, 7, after), -1);
}

void WorkshopRulesTest::pictureNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("played");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QByteArray>("recording");
    QTest::addColumn<QByteArray>("renamed"); // under the word "nowy"
    const QByteArray nfd("jez\xCC\x87"); // "jeż" as a Mac writes it
    QTest::newRow("lower case") << QByteArray("kot.jpg") << true << true << QByteArray("kot")
                                << QByteArray("kot.wav") << QByteArray("nowy.jpg");
    // Renaming keeps the extension as the file had it, capitals included, because the game plays
    // it that way.
    QTest::newRow("camera's capitals") << QByteArray("Kot.JPG") << true << true << QByteArray("Kot")
                                       << QByteArray("Kot.wav") << QByteArray("nowy.JPG");
    QTest::newRow("mixed case") << QByteArray("kot.Jpg") << true << true << QByteArray("kot")
                                << QByteArray("kot.wav") << QByteArray("nowy.Jpg");
    // Listed in the workshop but not played. Renaming gives it the ending .jpg, so from then on
    // the game plays it too.
    QTest::newRow(".jpeg, passed over by the game")
        << QByteArray("żaba.jpeg") << false << true << QByteArray("żaba") << QByteArray("żaba.wav")
        << QByteArray("nowy.jpg");
    QTest::newRow(".JPEG") << QByteArray("Ala.JPEG") << false << true << QByteArray("Ala")
                           << QByteArray("Ala.wav") << QByteArray("nowy.jpg");
    // The word keeps the decomposed bytes of the file name, and so does its recording's name.
    // Composing them here would name a different file on a disk that keeps names as bytes.
    QTest::newRow("decomposed") << nfd + ".jpg" << true << true << nfd << nfd + ".wav"
                                << QByteArray("nowy.jpg");
    // For a name that is not a picture the word is empty and the other functions still answer,
    // with ".wav" and "nowy.jpg", so a caller has to check the name first.
    QTest::newRow("not a picture") << QByteArray("kot.png") << false << false << QByteArray()
                                   << QByteArray(".wav") << QByteArray("nowy.jpg");
    QTest::newRow("only an extension") << QByteArray(".jpg") << false << false << QByteArray()
                                       << QByteArray(".wav") << QByteArray("nowy.jpg");
}

void WorkshopRulesTest::pictureNames()
{
    // Catches a word's files looked up as "<word>.jpg" whatever their names on disk: the
    // camera's "Kot.JPG" could be neither renamed nor removed.
    QFETCH(QByteArray, name);
    QFETCH(bool, played);
    QFETCH(bool, listed);
    QFETCH(QByteArray, word);
    QFETCH(QByteArray, recording);
    QFETCH(QByteArray, renamed);
    QCOMPARE(isPlayedPictureName(name), played);
    QCOMPARE(isListedPictureName(name), listed);
    QCOMPARE(wordOfPictureName(name), word);
    QCOMPARE(recordingNameOf(name), recording);
    QCOMPARE(renamedPictureName(name, "nowy"), renamed);
    // Every picture the game plays has the word the game deals from it.
    if (played)
        QCOMPARE(wordOfPictureName(name), rules::wordOfFileName(name));
}

void WorkshopRulesTest::effectSoundsAreTheGamesOwn()
{
    // Catches the word "oklaski" recorded over, or trashed with, the game's applause.
    const QStringList effects {u"/home/ala/gra/Zasoby/oklaski.wav"_s,
        u"/home/ala/gra/Zasoby/zle.wav"_s, u"/usr/share/klockomania/Zasoby/plusk_curbed.wav"_s,
        QString()};
    // The whole path decides and not the file name, so the same name in another folder is an
    // ordinary word. Paths are tidied before comparing ("/./" is dropped), and case matters. The
    // effects list holds an empty entry on purpose: an empty recording path must not match it.
    const struct {
        const char* recording;
        bool effect;
    } cases[] = {
        {"/home/ala/gra/Zasoby/oklaski.wav", true},
        {"/home/ala/gra/Zasoby/zle.wav", true},
        {"/home/ala/gra/Zasoby/./zle.wav", true},
        {"/usr/share/klockomania/Zasoby/plusk_curbed.wav", true},
        {"/home/ala/Obrazy/oklaski.wav", false}, // a word of the parent's own folder
        {"/home/ala/gra/Zasoby/kot.wav", false},
        {"/home/ala/gra/Zasoby/Oklaski.wav", false}, // another file on this system
        {"", false},
    };
    for (const auto& c : cases)
        QVERIFY2(isEffectSound(QString::fromUtf8(c.recording), effects) == c.effect, c.recording);
}

void WorkshopRulesTest::lastPlayedPictureStays()
{
    // Catches the last picture removed, leaving the game nothing to deal.
    QVERIFY(!mayRemovePicture(1, true));
    // The number is how many pictures the game plays, and the flag says whether this one is among
    // them. A count of 0 together with a played picture contradicts itself and is refused as well.
    QVERIFY(!mayRemovePicture(0, true));
    QVERIFY(mayRemovePicture(2, true));
    QVERIFY(mayRemovePicture(40, true));
    // Removing a picture that is not played leaves the played ones as they were, so the count does
    // not matter.
    QVERIFY(mayRemovePicture(1, false)); // a ".jpeg" the game never played
    QVERIFY(mayRemovePicture(0, false));
}

void WorkshopRulesTest::trashLanding_data()
{
    QTest::addColumn<QString>("landed");
    QTest::addColumn<bool>("well");
    // Three forms of trash folder have to be recognised: the one in the home folder, one per user
    // at the top of a disk, and a shared one with the user's number as a folder inside it.
    QTest::newRow("home trash") << "/home/ala/.local/share/Trash/files/kot.jpg" << true;
    QTest::newRow("a disk's own trash") << "/media/ala/USB/.Trash-1000/files/kot.jpg" << true;
    QTest::newRow("a shared .Trash") << "/media/ala/USB/.Trash/1000/files/kot.jpg" << true;
    // Ending in files/ is not enough, since a real trash has that folder as well; what counts is
    // whether it lies in a trash folder.
    QTest::newRow("relative: the working folder") << "./files/kot.jpg" << false;
    QTest::newRow("the working folder, absolute") << "/home/ala/gra/files/kot.jpg" << false;
    QTest::newRow("nothing") << "" << false;
}

void WorkshopRulesTest::trashLanding()
{
    // Catches a picture "trashed" into "<working folder>/files" by a trash Qt could not find.
    QFETCH(QString, landed);
    QFETCH(bool, well);
    QCOMPARE(landedInTrash(landed, u"/home/ala/gra"_s), well);
    // What removing does next: done only when the trash was there and took the file well.
    QCOMPARE(removalStep(true, true, well), well ? RemovalStep::Done : RemovalStep::PutBackThenAsk);
    // If the file was not taken, there is nothing to put back, so the question comes next whatever
    // was found out about the landing place.
    QCOMPARE(removalStep(false, false, well), RemovalStep::AskToDelete);
    QCOMPARE(removalStep(true, false, well), RemovalStep::AskToDelete);
}

void WorkshopRulesTest::ownFolderTakesAFreeName()
{
    const QSet<QString> taken {
        u"/home/ala/Obrazy/Klockomania"_s, u"/home/ala/Obrazy/Klockomania 2"_s};
    // The test for a taken name is passed in as a function, so the choice of a name is checked
    // without touching a disk. Numbering starts at 2: the plain name, then "Klockomania 2", then
    // 3.
    const auto isTaken = [&taken](const QString& p) { return taken.contains(p); };
    QCOMPARE(ownFolderPlace(u"/home/ala/Obrazy"_s, isTaken),
        QString(u"/home/ala/Obrazy/Klockomania 3"_s));
    QCOMPARE(ownFolderPlace(u"/home/ala/Obrazy"_s, [](const QString&) { return false; }),
        QString(u"/home/ala/Obrazy/Klockomania"_s));
}

void WorkshopRulesTest::ownFolderCopiesWhatTheGamePlays()
{
    // Catches an own folder missing recordings or the word splits, or one that copies what
    // the game would not play.
    QTemporaryDir from, pictures;
    fixtures::writeJpeg(from.filePath(u"kot.jpg"_s));
    fixtures::writeWav(from.filePath(u"kot.wav"_s), 800, 3);
    fixtures::writeJpeg(from.filePath(u"Pies.JPG"_s));
    // A recording with no picture of the same word; it must not appear in the new folder.
    fixtures::writeWav(from.filePath(u"oklaski.wav"_s));
    QFile splits(from.filePath(u"podzialy.txt"_s));
    QVERIFY(splits.open(QIODevice::WriteOnly) && splits.write("od|zież\n") > 0);
    splits.close();
    // The recording of "Pies" is a FIFO that nobody writes to. Copying it by opening it would
    // block, so it has to be passed over while its picture is still copied.
    QVERIFY(::mkfifo(QFile::encodeName(from.filePath(u"Pies.wav"_s)).constData(), 0644) == 0);
    // The folder in between does not exist yet either, so the whole path has to be made.
    const QString to = pictures.filePath(u"Obrazy/Klockomania"_s);
    // The count starts at -1, which copying cannot give, so a count left unset would show.
    int copied = -1;
    QCOMPARE(makeOwnFolder(from.path(), to, &copied), QString());
    // Pictures are counted, not files: four files arrive, two of them pictures.
    QCOMPARE(copied, 2);
    QStringList made = QDir(to).entryList(QDir::Files);
    // The sort compares character codes, which puts the capital P before the small k and gives an
    // order that does not depend on the folder listing.
    made.sort();
    QCOMPARE(made, (QStringList {u"Pies.JPG"_s, u"kot.jpg"_s, u"kot.wav"_s, u"podzialy.txt"_s}));
    QFile wav(to + u"/kot.wav"_s);
    QVERIFY(wav.open(QIODevice::ReadOnly));
    QCOMPARE(wav.readAll(), fixtures::wavBytes(800, 3));
}

void WorkshopRulesTest::helpAndManualTellTheParent()
{
    // Catches a help page and manual page silent about the workshop, still saying PNG and
    // GIF are skipped, or saying "o programie" opens the help page.
    const auto read = [](const char* rel) {
        // The path is built into the program from the source folder, so this test needs the source
        // tree when it runs. A file that cannot be opened gives an empty string.
        QFile f(QStringLiteral(KLOCKO_SOURCE_DIR "/") + QString::fromUtf8(rel));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    const QString help = read("help/pomoc.html");
    const QString man = read("dist/klockomania.6.in");
    // This has to come first: the checks below that some phrase is absent would pass on an empty
    // page.
    QVERIFY(!help.isEmpty() && !man.isEmpty());
    for (const char* want : {"Warsztat", "Utwórz mój katalog obrazków",
             "/usr/share/klockomania/Zasoby", "Zmień nazwę", "do kosza"})
        QVERIFY2(help.contains(QString::fromUtf8(want)), want);
    QVERIFY(!help.contains(QString::fromUtf8("(PNG, GIF) są pomijane")));
    QVERIFY(help.contains(u"PNG"_s) && help.contains(QString::fromUtf8("zamienia")));
    for (const char* want : {"Warsztat", "Utwórz mój katalog obrazków", "PNG", "about window"})
        QVERIFY2(man.contains(QString::fromUtf8(want)), want);
    QVERIFY(!man.contains(u"opens the help page for parents"_s));

    // The translated pages: every section and link of the Polish page, the installed folder
    // the workshop cannot change, the formats it converts, and the note that the words
    // stay Polish.
    const QRegularExpression anchor(QStringLiteral("(?:id|href)=\"[^\"]*\""));
    // Collects each id and link with its value in page order. Comparing the lists therefore also
    // finds an anchor that was moved, repeated or given a translated name.
    const auto anchors = [&anchor](const QString& page) {
        QStringList found;
        for (const QRegularExpressionMatch& m : anchor.globalMatch(page))
            found << m.captured();
        return found;
    };
    for (const auto& [rel, polishWords] : {std::pair {"help/pomoc_uk.html", "польських"},
             std::pair {"help/pomoc_en.html", "Polish"}}) {
        const QString page = read(rel);
        QVERIFY2(!page.isEmpty(), rel);
        QCOMPARE(anchors(page), anchors(help));
        // The version placeholder is looked for as it stands, since the pages are read from the
        // source tree, before a version is filled in.
        for (const char* want :
            {"/usr/share/klockomania/Zasoby", "PNG", "~/Obrazy/Klockomania", "@PROJECT_VERSION@"})
            QVERIFY2(page.contains(QString::fromUtf8(want)),
                qPrintable(
                    QStringLiteral("%1: %2").arg(QString::fromUtf8(rel), QString::fromUtf8(want))));
        QVERIFY2(page.contains(QString::fromUtf8(polishWords)), rel);
    }
}

void WorkshopRulesTest::exifPreviewIsFound_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint64>("at"); // -1: no preview
    QImage img(64, 48, QImage::Format_RGB32);
    img.fill(Qt::gray);
    const QByteArray photo = encodeJpeg(img);
    const QByteArray preview = encodeJpeg(img.scaled(32, 24));
    // Starts from a sound layout holding the preview and lets the row change it, so that a refusal
    // comes from that one change.
    const auto file = [&](auto change) {
        ExifLayout e;
        e.preview = preview;
        change(e);
        return withExif(photo, e);
    };
    const auto none = [](ExifLayout&) {};
    QTest::newRow("big-endian") << file(none) << qint64(kPreviewInFile);
    QTest::newRow("little-endian")
        << file([](ExifLayout& e) { e.bigEndian = false; }) << qint64(kPreviewInFile);
    // The comment takes 6 bytes and the XMP block 10, so the preview lies 16 bytes further on. The
    // XMP block is an APP1 segment without the EXIF signature: the search has to go on past it.
    QTest::newRow("behind a comment and XMP") << QByteArray(photo.left(2)
        + QByteArray("\xFF\xFE\0\x04hi", 6) + QByteArray("\xFF\xE1\0\x08XMP\0\0\0", 10)
        + exifSegment([&] {
              ExifLayout e;
              e.preview = preview;
              return e;
          }())
        + photo.mid(2)) << qint64(kPreviewInFile + 16);
    QTest::newRow("no EXIF") << photo << qint64(-1);
    // A real JPEG preview is inside, but the file does not begin as a JPEG, so it must not be
    // searched.
    QTest::newRow("not a JPEG") << QByteArray("GIF89a" + preview) << qint64(-1);
    QTest::newRow("no IFD1") << file([](ExifLayout& e) { e.ifd1At = 0; }) << qint64(-1);
    // The link to the next directory points back to the first one, at offset 8; following it would
    // read the photo's own entries as the preview's.
    QTest::newRow("IFD1 is IFD0") << file([](ExifLayout& e) { e.ifd1At = 8; }) << qint64(-1);
    QTest::newRow("IFD1 past the block")
        << file([](ExifLayout& e) { e.ifd1At = 0x7FFFFFF0; }) << qint64(-1);
    // An entry takes 12 bytes, so 0xFFFF of them need 786420, far more than a segment can hold.
    // The count has to be checked against the block before the entries are stepped over.
    QTest::newRow("absurd entry count")
        << file([](ExifLayout& e) { e.ifd0Count = 0xFFFF; }) << qint64(-1);
    // Close to the top of 32 bits: 0xFFFFFFF0 plus a length of 0x20 would wrap round to 0x10 and
    // look as if it were inside the block.
    QTest::newRow("preview offset past the block")
        << file([](ExifLayout& e) { e.previewAt = 0xFFFFFFF0; }) << qint64(-1);
    // The preview is the last thing in the block, so a length one byte too long is enough to leave
    // it.
    QTest::newRow("preview length past the block")
        << file([&](ExifLayout& e) { e.previewLength = preview.size() + 1; }) << qint64(-1);
    QTest::newRow("preview not a JPEG")
        << file([](ExifLayout& e) { e.preview = QByteArray(400, 'x'); }) << qint64(-1);
    QTest::newRow("uncompressed preview")
        << file([](ExifLayout& e) { e.compression = 1; }) << qint64(-1);
    QTest::newRow("cut inside the EXIF segment") << file(none).left(60) << qint64(-1);
    // The photo's two-byte end marker is taken off, the segment added and the marker put back, so
    // the EXIF block is well formed but comes too late to be looked for.
    QTest::newRow("EXIF after the first scan") << QByteArray(photo.chopped(2) + exifSegment([&] {
        ExifLayout e;
        e.preview = preview;
        return e;
    }()) + "\xFF\xD9") << qint64(-1);
}

void WorkshopRulesTest::exifPreviewIsFound()
{
    QFETCH(QByteArray, file);
    QFETCH(qint64, at);
    const std::optional<rules::ByteRange> found = rules::findExifPreview(file);
    QCOMPARE(found.has_value(), at >= 0);
    if (found) {
        QCOMPARE(found->offset, at);
        // Decoding the bytes found checks the length as well as the offset, and the size tells the
        // pictures apart: the preview is 32 x 24, the photo 64 x 48.
        const QImage preview = QImage::fromData(file.mid(found->offset, found->length), "JPEG");
        QCOMPARE(preview.size(), QSize(32, 24));
    }
}

void WorkshopRulesTest::previewServes_data()
{
    QTest::addColumn<QSize>("preview");
    QTest::addColumn<bool>("sound"); // complete and accepted by the guard
    QTest::addColumn<QSize>("photo");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("serves");
    QTest::newRow("phone 160x120") << QSize(160, 120) << true << QSize(4000, 3000) << 128 << true;
    QTest::newRow("exactly the side") << QSize(128, 96) << true << QSize(4000, 3000) << 128 << true;
    QTest::newRow("1024 px") << QSize(1024, 768) << true << QSize(4000, 3000) << 128 << true;
    // 160 / 122 is 1.311 against the photo's 1.333, about 1.7 percent apart. With a height of 124,
    // in a row below, the gap is 3.3 percent and the preview is refused.
    QTest::newRow("within 2 %") << QSize(160, 122) << true << QSize(4000, 3000) << 128 << true;
    QTest::newRow("too small") << QSize(127, 95) << true << QSize(4000, 3000) << 128 << false;
    // The shape still fits, so only the limit of 1024 can refuse this one; in the same way 127 x
    // 95 fails by its size alone.
    QTest::newRow("over 1024 px") << QSize(1025, 768) << true << QSize(4000, 3000) << 128 << false;
    QTest::newRow("letterboxed 16:9")
        << QSize(160, 120) << true << QSize(4000, 2250) << 128 << false;
    // The photo was cropped to a square after the preview was made, so the preview shows parts
    // that are no longer there. The shape is what gives it away.
    QTest::newRow("stale after a crop")
        << QSize(160, 120) << true << QSize(3000, 3000) << 128 << false;
    QTest::newRow("over 2 %") << QSize(160, 124) << true << QSize(4000, 3000) << 128 << false;
    QTest::newRow("cut short") << QSize(160, 120) << false << QSize(4000, 3000) << 128 << false;
    QTest::newRow("no size") << QSize() << true << QSize(4000, 3000) << 128 << false;
}

void WorkshopRulesTest::previewServes()
{
    QFETCH(QSize, preview);
    QFETCH(bool, sound);
    QFETCH(QSize, photo);
    QFETCH(int, side);
    QFETCH(bool, serves);
    // The facts are filled in by hand, so the rule is checked without a JPEG; only the size and
    // completeness change between rows.
    rules::JpegFacts facts;
    facts.isJpeg = true;
    facts.size = preview;
    facts.scans = 1;
    facts.complete = sound;
    facts.fileBytes = 5000;
    QCOMPARE(rules::previewServes(facts, photo, side), serves);
}

// Catches a thumbnail decoded from the photo although its preview would do, a preview
// shown unturned, and a preview leaking into a picture read at full size.
void WorkshopRulesTest::thumbnailComesFromAFittingPreviewUpright()
{
    // The photo is green and yellow; its preview, red and blue: the thumbnail tells them
    // apart. Orientation 6 puts the stored left half on top.
    ExifLayout e;
    e.orientation = 6;
    e.preview = encodeJpeg(halves(QSize(160, 120), Qt::red, Qt::blue));
    const QByteArray file = withExif(encodeJpeg(halves(QSize(400, 300), Qt::green, Qt::yellow)), e);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kot.jpg"_s);
    QVERIFY(writeBytes(path, file));

    const QImage thumb = readThumbnailFile(path, 128, nullptr);
    const QImage whole = readPictureFile(path, 128, nullptr);
    // The preview, turned, is 120 x 160 and comes down to 96 x 128. The photo gives the same size,
    // so only the colours can tell which of the two was used.
    QCOMPARE(thumb.size(), QSize(96, 128));
    QCOMPARE(whole.size(), thumb.size());
    QVERIFY(near(thumb.pixel(48, 20), Qt::red) && near(thumb.pixel(48, 108), Qt::blue));
    QVERIFY(near(whole.pixel(48, 20), Qt::green) && near(whole.pixel(48, 108), Qt::yellow));
    // A picture larger than the preview is always decoded from the photo.
    const QImage large = readThumbnailFile(path, 200, nullptr);
    // The preview's long side is 160, less than the 200 asked for, so the photo is used: 400 x 300
    // turned to 300 x 400, then halved.
    QCOMPARE(large.size(), QSize(150, 200));
    QVERIFY(near(large.pixel(75, 20), Qt::green));
}

void WorkshopRulesTest::unfitPreviewFallsBackToThePhoto_data()
{
    QTest::addColumn<QSize>("photo");
    QTest::addColumn<QByteArray>("preview");
    const QByteArray phone = encodeJpeg(halves(QSize(160, 120), Qt::red, Qt::blue));
    QTest::newRow("too small") << QSize(400, 300)
                               << encodeJpeg(halves(QSize(100, 75), Qt::red, Qt::blue));
    QTest::newRow("letterboxed") << QSize(400, 225) << phone;
    QByteArray broken = phone;
    broken.truncate(broken.size() / 2);
    QTest::newRow("cut short") << QSize(400, 300) << broken;
    QByteArray huge = phone;
    // In the frame header the marker, the length and the precision take five bytes, so byte 5 is
    // the high half of the height. It turns 120, or 0x0078, into 0x7F78, which is 32632.
    const qsizetype sof = huge.indexOf("\xFF\xC0");
    huge[sof + 5] = char(0x7F); // 32 000 px high, declared in a few bytes
    QTest::newRow("declares a huge size") << QSize(400, 300) << huge;
    QByteArray garbled = phone;
    // Starting 20 bytes on skips the scan's own header, and stopping two bytes early spares the
    // end marker, so only the compressed data is damaged while the headers stay believable.
    for (qsizetype i = garbled.indexOf("\xFF\xDA") + 20; i < garbled.size() - 2; i += 7)
        garbled[i] = char(0xFF);
    QTest::newRow("garbled scan") << QSize(400, 300) << garbled;
}

// Catches a preview shown where it does not fit: too small (enlarged), another shape, or
// unreadable. The photo's own thumbnail comes instead.
void WorkshopRulesTest::unfitPreviewFallsBackToThePhoto()
{
    QFETCH(QSize, photo);
    QFETCH(QByteArray, preview);
    ExifLayout e;
    e.preview = preview;
    const QByteArray file = withExif(encodeJpeg(halves(photo, Qt::green, Qt::yellow)), e);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kot.jpg"_s);
    QVERIFY(writeBytes(path, file));
    const QImage thumb = readThumbnailFile(path, 128, nullptr);
    // The size follows the photo's shape: 128 x 96 for 400 x 300 and 128 x 72 for 400 x 225. The
    // photo's colours, checked below at both sides, rule out the red and blue preview.
    QCOMPARE(thumb.size(), savedPictureSize(photo, 128));
    QVERIFY(near(thumb.pixel(10, thumb.height() / 2), Qt::green));
    QVERIFY(near(thumb.pixel(thumb.width() - 10, thumb.height() / 2), Qt::yellow));
}

// Catches the picture beside the grid (400 px) taken from a large phone preview: only the
// grid's thumbnails may come from it.
void WorkshopRulesTest::previewPaneIsDecodedFromThePhoto()
{
    ExifLayout e;
    // At 512 x 384 this preview has the photo's shape and is larger than 400, so its size alone
    // would let it serve the pane as well; the colours show that it does not.
    e.preview = encodeJpeg(halves(QSize(512, 384), Qt::red, Qt::blue));
    const QByteArray file = withExif(encodeJpeg(halves(QSize(800, 600), Qt::green, Qt::yellow)), e);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kot.jpg"_s);
    QVERIFY(writeBytes(path, file));
    const QImage thumb = ThumbnailLoader::decode(path, ThumbnailLoader::kSide);
    QVERIFY(near(thumb.pixel(10, 48), Qt::red));
    // The same function serves both: at the grid's side it may use the preview, at 400 it reads
    // the photo, 800 x 600 halved to 400 x 300.
    const QImage pane = ThumbnailLoader::decode(path, 400);
    QCOMPARE(pane.size(), QSize(400, 300));
    QVERIFY(near(pane.pixel(10, 150), Qt::green));
}

// The class is declared in a .cpp file with Q_OBJECT, so the code moc generates for it has to be
// included here, after the class.
QTEST_MAIN(WorkshopRulesTest)
#include "test_workshop_rules.moc"
