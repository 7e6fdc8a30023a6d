// Pictures from the real world and from hostile folders: what is decoded, what is given
// up on (the previous picture then stays), and how phone photos are turned upright.

#include "game/picture_box.h"
#include "pictures/cut_device.h"
#include "pictures/jpeg_guard.h"
#include "pictures/picture_decode.h"
#include "tests/support/fixtures.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtTest>

#include <chrono>
#include <future>

using namespace Qt::StringLiterals;

namespace {

QByteArray encode(const QImage& img, bool progressive = false)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "jpeg");
    w.setQuality(85);
    w.setProgressiveScanWrite(progressive);
    if (!w.write(img))
        qFatal("cannot encode");
    return buf.data();
}

QImage photo(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x * y) % 256));
    return img;
}

// Rewrites the frame header's declared size.
QByteArray withDeclaredSize(QByteArray jpeg, int w, int h)
{
    for (int i = 2; i + 8 < jpeg.size(); ++i) {
        const auto m = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && (m == 0xC0 || m == 0xC2)) {
            jpeg[i + 5] = char(h >> 8);
            jpeg[i + 6] = char(h & 0xFF);
            jpeg[i + 7] = char(w >> 8);
            jpeg[i + 8] = char(w & 0xFF);
            return jpeg;
        }
    }
    qFatal("no frame header");
}

// Inserts `count` copies of a segment right after the start-of-image marker.
QByteArray withSegments(const QByteArray& jpeg, const QByteArray& segment, int count)
{
    return jpeg.left(2) + segment.repeated(count) + jpeg.mid(2);
}

QByteArray segment(unsigned char marker, const QByteArray& payload)
{
    const int len = payload.size() + 2;
    return QByteArray("\xFF") + char(marker) + char(len >> 8) + char(len & 0xFF) + payload;
}

// Inserts `extra` before every scan after the first (entropy-coded data stuffs each 0xFF
// with a zero, so FF DA is always a scan's marker).
QByteArray withBetweenScans(QByteArray jpeg, const QByteArray& extra)
{
    const qsizetype first = jpeg.indexOf("\xFF\xDA");
    for (qsizetype at = jpeg.lastIndexOf("\xFF\xDA"); at > first;
         at = jpeg.lastIndexOf("\xFF\xDA", at - 1))
        jpeg.insert(at, extra);
    return jpeg;
}

// An empty progressive refinement scan header, as a hostile file repeats it before EOI.
QByteArray withEmptyScans(const QByteArray& jpeg, int count)
{
    const QByteArray sos = segment(0xDA, QByteArray("\x01\x01\x00\x01\x3F\x10", 6));
    const qsizetype eoi = jpeg.lastIndexOf("\xFF\xD9");
    return jpeg.left(eoi) + sos.repeated(count) + jpeg.mid(eoi);
}

// Loads a picture and waits for its decode on the worker; true when it was shown.
bool loadAndWait(PictureBox& box, const QString& path)
{
    QSignalSpy finished(&box, &PictureBox::loadFinished);
    box.load(path);
    if (finished.isEmpty() && !finished.wait(30'000))
        qFatal("the picture %s never settled", qPrintable(path));
    return finished.constFirst().constFirst().toBool();
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// The picture as a box of the game's size shows it, or a null image when it is not shown.
QImage shownInBox(const QByteArray& data)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"obraz.jpg"_s);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
    f.close();
    PictureBox box;
    box.resize(369, 361);
    return loadAndWait(box, path) ? box.shownImage() : QImage();
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void markersAreRead();
    void segmentsTheDecoderHasNoUseForAreCut_data();
    void segmentsTheDecoderHasNoUseForAreCut();
    void cutDeviceReadsAroundTheCuts();
    void commentsAndMetadataNeverStopAPicture_data();
    void commentsAndMetadataNeverStopAPicture();
    void hostileFilesAreGivenUp_data();
    void hostileFilesAreGivenUp();
    void ordinaryFilesAreDecoded_data();
    void ordinaryFilesAreDecoded();
    void phonePhotoIsShownUprightWithinTheBox();
    void preparedPictureShowsAtOnce();
    void shownPictureKeepsItsColoursInLessMemory();
    void boxIsEmptyWhileAPictureDecodes();
    void olderRequestNeverReplacesANewerPicture();
    void boxGoneBeforeItsDecodeEnds();
    void decodeShareFollowsTheDecodersMemory_data();
    void decodeShareFollowsTheDecodersMemory();
    void partsLeftFreeAreTaken();
    void oneDecodeAtATime();
};

void PicturesTest::markersAreRead()
{
    const auto baseline = rules::scanJpeg(encode(photo(64, 48)));
    QVERIFY(baseline.isJpeg && !baseline.progressive);
    QCOMPARE(baseline.size, QSize(64, 48));
    QCOMPARE(baseline.scans, 1);
    const auto progressive = rules::scanJpeg(encode(photo(64, 48), true));
    QVERIFY(progressive.progressive);
    QVERIFY(progressive.scans > 1 && progressive.scans < 20);
    QVERIFY(!rules::scanJpeg(QByteArray("\x89PNG....")).isJpeg);
    // Where the limits fall: every photo up to 100 MP passes, progressive or not (memory is
    // the decoder's own cap); a declared size past the limit does not; the file size
    // counts too, since every compressed byte is decoded whatever the shown size.
    const QByteArray prog = encode(photo(64, 48), true);
    QVERIFY(rules::jpegAcceptable(rules::scanJpeg(withDeclaredSize(prog, 8000, 6000))));
    QVERIFY(rules::jpegAcceptable(rules::scanJpeg(withDeclaredSize(prog, 12000, 9000))));
    QVERIFY(!rules::jpegAcceptable(rules::scanJpeg(withDeclaredSize(prog, 12000, 10001))));
    QVERIFY(rules::jpegAcceptable(
        rules::scanJpeg(withDeclaredSize(encode(photo(64, 48)), 12000, 9000))));
    QVERIFY(!rules::jpegAcceptable(
        rules::scanJpeg(withDeclaredSize(encode(photo(64, 48)), 11000, 11000))));
    rules::JpegLimits tight;
    tight.maxFileBytes = prog.size() - 1;
    QVERIFY(!rules::jpegAcceptable(rules::scanJpeg(prog), tight));
    // Only what the decoder is shown counts before the first scan: 8 MB of comments do not.
    const QByteArray small = encode(photo(8, 8));
    QVERIFY(rules::jpegAcceptable(
        rules::scanJpeg(withSegments(small, segment(0xFE, QByteArray(65000, 'k')), 130))));
    const QByteArray exif = segment(0xE1, QByteArray("Exif\0\0", 6) + QByteArray(65000, 0));
    QVERIFY(!rules::jpegAcceptable(rules::scanJpeg(withSegments(small, exif, 130))));
}

void PicturesTest::segmentsTheDecoderHasNoUseForAreCut_data()
{
    QTest::addColumn<QByteArray>("inserted"); // right after the start-of-image marker
    QTest::addColumn<bool>("cut");
    const QByteArray filler(1000, 'x');
    QTest::newRow("comment") << segment(0xFE, filler) << true;
    QTest::newRow("comments in a row, joined") << segment(0xFE, filler).repeated(3) << true;
    QTest::newRow("comment after fill bytes")
        << QByteArray("\xFF\xFF\xFF") + segment(0xFE, filler) << true;
    QTest::newRow("JFIF") << segment(0xE0, QByteArray("JFIF\0\1\1\0\0\1\0\1\0\0", 14)) << false;
    QTest::newRow("EXIF") << fixtures::exifOrientationSegment(6) << false;
    QTest::newRow("XMP in APP1") << segment(
        0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>", 41))
                                 << true;
    QTest::newRow("colour profile")
        << segment(0xE2, QByteArray("ICC_PROFILE\0\1\1", 14) + filler) << false;
    QTest::newRow("FlashPix in APP2") << segment(0xE2, QByteArray("FPXR\0", 5) + filler) << true;
    QTest::newRow("Photoshop APP13") << segment(0xED, "Photoshop 3.0" + filler) << true;
    QTest::newRow("Adobe APP14") << segment(0xEE, QByteArray("Adobe\0\144\0\0\0\0\1", 12)) << false;
    QTest::newRow("APP15") << segment(0xEF, filler) << true;
}

void PicturesTest::segmentsTheDecoderHasNoUseForAreCut()
{
    // Catches a segment the decoder needs (colour space, orientation, profile) being cut,
    // or one it would hoard in memory being let through.
    QFETCH(QByteArray, inserted);
    QFETCH(bool, cut);
    const QByteArray plain = encode(photo(16, 8));
    const rules::JpegFacts facts = rules::scanJpeg(withSegments(plain, inserted, 1));
    QVERIFY(facts.complete);
    QCOMPARE(facts.scans, 1);
    const QList<rules::ByteRange> expected {{2, inserted.size()}};
    QCOMPARE(facts.cuts, cut ? expected : QList<rules::ByteRange> {});
    QCOMPARE(facts.cutBytes, cut ? inserted.size() : 0);
    QCOMPARE(facts.headerBytes, rules::scanJpeg(plain).headerBytes + (cut ? 0 : inserted.size()));
    // After the first scan the decoder reads none of them: every one is cut there.
    const QByteArray prog = encode(photo(16, 8), true);
    const rules::JpegFacts late = rules::scanJpeg(withBetweenScans(prog, inserted));
    QCOMPARE(late.scans, rules::scanJpeg(prog).scans);
    QCOMPARE(late.cuts.size(), late.scans - 1);
    QCOMPARE(late.cutBytes, (late.scans - 1) * inserted.size());
}

void PicturesTest::cutDeviceReadsAroundTheCuts()
{
    // Catches positions that drift from the file's at a cut: reads across one, seeks into
    // a kept stretch, and a size that disagrees with what can be read.
    const QByteArray source = "0123456789abcdefghij";
    QBuffer buffer;
    buffer.setData(source);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    std::atomic<bool> cancelled {false};
    // A cut at the start, two touching the same kept byte, and one running past the end.
    CutDevice device(&buffer, {{0, 2}, {5, 3}, {9, 1}, {18, 10}}, &cancelled);
    QVERIFY(device.open(QIODevice::ReadOnly));
    const QByteArray shown = "234"
                             "8"
                             "abcdefgh";
    QCOMPARE(device.size(), shown.size());
    QCOMPARE(device.readAll(), shown);
    for (int at = 0; at < shown.size(); ++at) {
        for (int n : {1, 2, 5}) {
            QVERIFY(device.seek(at));
            QCOMPARE(device.read(n), shown.mid(at, n));
        }
    }
    QVERIFY(device.seek(shown.size()));
    QVERIFY(device.read(4).isEmpty());
    QVERIFY(device.atEnd());
    QVERIFY(device.seek(1));
    cancelled = true;
    char c;
    QCOMPARE(device.read(&c, 1), -1);
    // Nothing cut: the source as it is.
    buffer.seek(0);
    CutDevice whole(&buffer, {});
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QCOMPARE(whole.readAll(), source);
}

void PicturesTest::commentsAndMetadataNeverStopAPicture_data()
{
    // Each file is the same picture as `plain` (or `prog`) with segments the decoder has
    // no use for put in; it must show exactly as the plain one does.
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("progressive");
    const QByteArray plain = encode(photo(320, 240));
    const QByteArray prog = encode(photo(320, 240), true);
    const QByteArray longComment = segment(0xFE, QByteArray(65533, 'k'));
    QTest::newRow("20 MB of comments") << withSegments(plain, longComment, 320) << false;
    QTest::newRow("progressive, comments between its scans")
        << withBetweenScans(prog, longComment.repeated(8)) << true;
    QTest::newRow("progressive, XMP and Photoshop segments between its scans") << withBetweenScans(
        prog,
        segment(0xE1, "http://ns.adobe.com/xap/1.0/" + QByteArray(60000, ' '))
            + segment(0xED, "Photoshop 3.0" + QByteArray(60000, 0))) << true;
    // Comments right before the end: the decoder's last read stops at the end marker.
    const qsizetype eoi = plain.lastIndexOf("\xFF\xD9");
    QTest::newRow("comments before the end")
        << plain.left(eoi) + longComment.repeated(4) + plain.mid(eoi) << false;
}

void PicturesTest::commentsAndMetadataNeverStopAPicture()
{
    // Catches a picture refused for its comments, or shown wrong once they are cut.
    QFETCH(QByteArray, data);
    QFETCH(bool, progressive);
    const QImage expected = shownInBox(encode(photo(320, 240), progressive));
    QVERIFY(!expected.isNull());
    const QImage shown = shownInBox(data);
    QCOMPARE(shown.size(), expected.size());
    QVERIFY(shown == expected);
}

void PicturesTest::hostileFilesAreGivenUp_data()
{
    QTest::addColumn<QByteArray>("data");
    const QByteArray small = encode(photo(64, 48));
    const QByteArray prog = encode(photo(64, 48), true);
    QTest::newRow("progressive declaring 32000x32000") << withDeclaredSize(prog, 32000, 32000);
    QTest::newRow("baseline declaring 46000x46000") << withDeclaredSize(small, 46000, 46000);
    QTest::newRow("thousands of empty scans") << withEmptyScans(prog, 5000);
    // A comment claiming more bytes than the file has: its end marker is swallowed.
    QTest::newRow("comment running past the end")
        << withSegments(small, QByteArray("\xFF\xFE\xFF\xFF", 4), 1);
    // Separate cuts by the hundred thousand are no photo: the list of them would be large.
    QTest::newRow("a hundred thousand comments between other segments")
        << withSegments(small, QByteArray("\xFF\xFE\x00\x02\xFF\xE0\x00\x02", 8), 100'001);
    // Passes the marker check, but its coefficients would not fit the decoder's memory cap.
    QTest::newRow("progressive 108 MP") << withDeclaredSize(prog, 12000, 9000);
    QTest::newRow("zero size") << withDeclaredSize(small, 0, 0);
    QTest::newRow("cut before the picture data") << small.left(small.size() / 3);
    QTest::newRow("cut in the picture data") << small.left(small.size() * 2 / 3);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a picture") << QByteArray("to nie jest obrazek");
}

void PicturesTest::hostileFilesAreGivenUp()
{
    // Each is refused quickly (a watchdog of the test run, never a timing check), and the
    // picture shown before stays.
    QFETCH(QByteArray, data);
    QTemporaryDir dir;
    writeFile(dir.filePath(u"dobry.jpg"_s), encode(photo(64, 48)));
    writeFile(dir.filePath(u"zly.jpg"_s), data);
    PictureBox box;
    box.resize(369, 361);
    QVERIFY(loadAndWait(box, dir.filePath(u"dobry.jpg"_s)));
    const QImage before = box.shownImage();
    QVERIFY(!loadAndWait(box, dir.filePath(u"zly.jpg"_s)));
    QCOMPARE(box.shownImage(), before);
    QCOMPARE(box.pictureSize(), QSize(64, 48));
}

void PicturesTest::ordinaryFilesAreDecoded_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("size");
    QTest::newRow("baseline") << encode(photo(640, 480)) << QSize(640, 480);
    QTest::newRow("progressive") << encode(photo(640, 480), true) << QSize(640, 480);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    photo(30, 20).save(&png, "PNG");
    QTest::newRow("PNG named .jpg") << png.data() << QSize(30, 20);
    // Above the limits of the old on-the-spot decode: shown now that it runs on the worker.
    QTest::newRow("progressive 13 MP")
        << withDeclaredSize(encode(photo(64, 48), true), 4200, 3100) << QSize(4200, 3100);
    QTest::newRow("with a short comment")
        << withSegments(encode(photo(40, 30)), segment(0xFE, "aparat"), 1) << QSize(40, 30);
}

void PicturesTest::ordinaryFilesAreDecoded()
{
    QFETCH(QByteArray, data);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    writeFile(dir.filePath(u"obraz.jpg"_s), data);
    PictureBox box;
    box.resize(369, 361);
    QVERIFY(loadAndWait(box, dir.filePath(u"obraz.jpg"_s)));
    QCOMPARE(box.pictureSize(), size);
    // Decoded no larger than it is shown.
    QVERIFY(box.shownImage().width() <= 369 && box.shownImage().height() <= 361);
}

void PicturesTest::phonePhotoIsShownUprightWithinTheBox()
{
    // Stored landscape with an EXIF "rotate 90": shown portrait, fitted to the box; also
    // when the EXIF block sits among segments that are cut (XMP in APP1 too, Photoshop's
    // APP13, a comment), which catches the orientation going with them.
    const QByteArray phone = fixtures::withExifOrientation(encode(photo(800, 400)), 6);
    const QByteArray around = segment(0xFE, "aparat")
        + segment(0xE1, "http://ns.adobe.com/xap/1.0/" + QByteArray(5000, ' '));
    const QByteArray crowded = phone.left(2) + around + fixtures::exifOrientationSegment(6)
        + segment(0xED, "Photoshop 3.0" + QByteArray(5000, 0)) + phone.mid(2);
    QBuffer stored;
    stored.setData(phone);
    QImageReader probe(&stored);
    QCOMPARE(probe.size(), QSize(800, 400)); // stored landscape, really
    QVERIFY(probe.transformation().testFlag(QImageIOHandler::TransformationRotate90));
    // Qt's reader alone reads the EXIF block only when it is the first APP1 segment: with
    // the XMP before it, only the cutting keeps the photo upright.
    QImage first;
    for (const QByteArray& data : {phone, crowded}) {
        QTemporaryDir dir;
        writeFile(dir.filePath(u"telefon.jpg"_s), data);
        PictureBox box;
        box.resize(369, 361);
        QVERIFY(loadAndWait(box, dir.filePath(u"telefon.jpg"_s)));
        QCOMPARE(box.pictureSize(), QSize(400, 800));
        const QImage shown = box.shownImage();
        QVERIFY(shown.height() > shown.width());
        QVERIFY2(shown.height() <= 361 && shown.width() <= 369,
            qPrintable(QString(u"%1x%2"_s).arg(shown.width()).arg(shown.height())));
        // Turned clockwise: the stored bottom-left corner (green) is now the top-left one,
        // the stored top-right corner (red) the bottom-right one.
        const QRgb topLeft = shown.pixel(1, 1);
        const QRgb bottomRight = shown.pixel(shown.width() - 2, shown.height() - 2);
        QVERIFY(qGreen(topLeft) > 200 && qRed(topLeft) < 60);
        QVERIFY(qRed(bottomRight) > 200 && qGreen(bottomRight) < 60);
        if (first.isNull())
            first = shown;
        else
            QVERIFY(shown == first);
    }
}

// Waits until the picture prepared last is decoded. The worker takes requests in order,
// so every request made before it has been answered too.
void waitForPrepared(PictureBox& box)
{
    if (!box.preparedReady()) {
        QSignalSpy ready(&box, &PictureBox::prepareFinished);
        QVERIFY(ready.wait(30'000));
    }
}

void PicturesTest::preparedPictureShowsAtOnce()
{
    // Catches the arrow waiting for a decode it could have had in advance.
    QTemporaryDir dir;
    writeFile(dir.filePath(u"a.jpg"_s), encode(photo(64, 48)));
    writeFile(dir.filePath(u"b.jpg"_s), encode(photo(30, 60)));
    PictureBox box;
    box.resize(369, 361);
    QVERIFY(loadAndWait(box, dir.filePath(u"a.jpg"_s)));
    box.prepare(dir.filePath(u"b.jpg"_s));
    waitForPrepared(box);
    QSignalSpy finished(&box, &PictureBox::loadFinished);
    box.load(dir.filePath(u"b.jpg"_s));
    QVERIFY(!box.loading());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(box.pictureSize(), QSize(30, 60));
    QVERIFY(!box.shownImage().isNull());
    // A load of the picture still being prepared waits for that decode, not a second one.
    box.prepare(dir.filePath(u"a.jpg"_s));
    box.load(dir.filePath(u"a.jpg"_s));
    QTRY_VERIFY(!box.loading());
    QCOMPARE(box.pictureSize(), QSize(64, 48));
    QVERIFY(box.preparedPath().isEmpty());
}

// Catches the box's picture held in four bytes a pixel where three hold the same colours
// (the game keeps two pictures at a time), a colour changed on the way, and a picture's
// transparency lost to it (a PNG behind a .jpg name stands on black).
void PicturesTest::shownPictureKeepsItsColoursInLessMemory()
{
    QTemporaryDir dir;
    const QImage original = photo(64, 48);
    writeFile(dir.filePath(u"a.jpg"_s), encode(original));
    QImage clear(40, 30, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 30; ++y)
            clear.setPixel(x, y, qRgba(200, 10, 10, 255));
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    QVERIFY(clear.save(&png, "PNG"));
    writeFile(dir.filePath(u"b.jpg"_s), png.data());
    PictureBox box;
    box.resize(369, 361);
    QVERIFY(loadAndWait(box, dir.filePath(u"a.jpg"_s)));
    QImage shown = box.shownImage();
    QCOMPARE(shown.format(), QImage::Format_RGB888);
    QCOMPARE(shown.size(), QSize(64, 48));
    // As the decoder gave it, colour for colour.
    QImageReader reader(dir.filePath(u"a.jpg"_s));
    const QImage decoded = reader.read().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), decoded);
    QVERIFY(loadAndWait(box, dir.filePath(u"b.jpg"_s)));
    shown = box.shownImage();
    QVERIFY(shown.hasAlphaChannel());
    QCOMPARE(qAlpha(shown.pixel(30, 10)), 0);
    QCOMPARE(shown.pixel(5, 5), qRgba(200, 10, 10, 255));
}

void PicturesTest::boxIsEmptyWhileAPictureDecodes()
{
    // Catches the previous picture standing under the new word while the new one decodes.
    QTemporaryDir dir;
    writeFile(dir.filePath(u"a.jpg"_s), encode(photo(64, 48)));
    writeFile(dir.filePath(u"b.jpg"_s), encode(photo(640, 480), true));
    PictureBox box;
    box.resize(369, 361);
    QVERIFY(loadAndWait(box, dir.filePath(u"a.jpg"_s)));
    box.load(dir.filePath(u"b.jpg"_s));
    QVERIFY(box.loading());
    QVERIFY(box.shownImage().isNull());
    QVERIFY(box.pictureSize().isEmpty());
    QTRY_VERIFY(!box.loading());
    QCOMPARE(box.pictureSize(), QSize(640, 480));
}

void PicturesTest::olderRequestNeverReplacesANewerPicture()
{
    // A large picture asked for first, a small one right after: only the small one may
    // end up shown, whatever order the decodes finish in.
    QTemporaryDir dir;
    writeFile(dir.filePath(u"duzy.jpg"_s), encode(photo(2000, 1500), true));
    writeFile(dir.filePath(u"maly.jpg"_s), encode(photo(40, 30)));
    PictureBox box;
    box.resize(369, 361);
    QSignalSpy finished(&box, &PictureBox::loadFinished);
    box.prepare(dir.filePath(u"duzy.jpg"_s));
    box.load(dir.filePath(u"duzy.jpg"_s));
    box.load(dir.filePath(u"maly.jpg"_s));
    box.prepare(dir.filePath(u"duzy.jpg"_s));
    box.prepare(dir.filePath(u"maly.jpg"_s));
    waitForPrepared(box);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(box.pictureSize(), QSize(40, 30));
    QCOMPARE(box.shownImage().size(), QSize(40, 30));
}

void PicturesTest::boxGoneBeforeItsDecodeEnds()
{
    // The worker must not deliver to a box that no longer exists (the sanitizer builds
    // catch the use after free this would be).
    QTemporaryDir dir;
    writeFile(dir.filePath(u"duzy.jpg"_s), encode(photo(2000, 1500), true));
    writeFile(dir.filePath(u"maly.jpg"_s), encode(photo(40, 30)));
    for (int k = 0; k < 5; ++k) {
        auto box = std::make_unique<PictureBox>();
        box->resize(369, 361);
        box->load(dir.filePath(u"duzy.jpg"_s));
        box->prepare(dir.filePath(u"maly.jpg"_s));
    }
    PictureBox survivor;
    survivor.resize(369, 361);
    QVERIFY(loadAndWait(survivor, dir.filePath(u"maly.jpg"_s)));
}

void PicturesTest::decodeShareFollowsTheDecodersMemory_data()
{
    QTest::addColumn<bool>("isJpeg");
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("parts");
    QTest::newRow("not a JPEG") << false << false << QSize(100, 100) << kDecodeParts;
    QTest::newRow("size unknown") << true << true << QSize() << kDecodeParts;
    QTest::newRow("baseline 48 MP") << true << false << QSize(8000, 6000) << 1;
    QTest::newRow("progressive 1 MP") << true << true << QSize(1200, 900) << 1;
    QTest::newRow("progressive 12 MP") << true << true << QSize(4000, 3000) << 2;
    QTest::newRow("progressive 12 MP upright") << true << true << QSize(3000, 4000) << 2;
    QTest::newRow("progressive 48 MP") << true << true << QSize(8000, 6000) << kDecodeParts;
}

// Catches a decode that may take the decoders' whole memory sharing it with another, and
// small decodes kept one at a time for nothing.
void PicturesTest::decodeShareFollowsTheDecodersMemory()
{
    QFETCH(bool, isJpeg);
    QFETCH(bool, progressive);
    QFETCH(QSize, size);
    QFETCH(int, parts);
    QCOMPARE(decodeParts(isJpeg, progressive, size), parts);
}

// Catches decodes of a part each kept waiting while parts are free. (A decode that waits
// for parts held elsewhere is oneDecodeAtATime.)
void PicturesTest::partsLeftFreeAreTaken()
{
    std::future<DecodeLane> beside;
    bool ran = false;
    {
        const DecodeLane held = decodeLane(kDecodeParts - 1);
        beside = std::async(std::launch::async, [] { return decodeLane(1); });
        ran = beside.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    } // released here, so that a fault fails the test instead of hanging it
    QVERIFY(ran);
}

void PicturesTest::oneDecodeAtATime()
{
    // Catches a second decode running beside one under way (the game's next picture beside
    // a workshop thumbnail): each may take the decoder's whole memory cap. The wait below
    // is far longer than this picture takes to decode; it can only let a fault through on
    // a very slow machine, never fail a sound build.
    QTemporaryDir dir;
    writeFile(dir.filePath(u"a.jpg"_s), encode(photo(64, 48)));
    PictureBox box;
    box.resize(369, 361);
    QSignalSpy finished(&box, &PictureBox::loadFinished);
    {
        const DecodeLane lane = decodeLane();
        box.load(dir.filePath(u"a.jpg"_s));
        QTest::qWait(300);
        QVERIFY(finished.isEmpty());
        QVERIFY(box.loading());
    }
    QVERIFY(finished.wait(30'000));
    QVERIFY(finished.constFirst().constFirst().toBool());
    QCOMPARE(box.pictureSize(), QSize(64, 48));
}

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
