// What hostile picture folders cost the game: the longest time the user-interface thread
// spends in one handler ("blocked": pictures decode on the worker, so this is the longest
// the window did not answer) and the process's peak resident memory ("peak"),
// for one folder of each kind a parent might copy into the game. Prints
// "name: value unit" lines.
//
// Three roles of this one program:
//   (no argument)        the driver: makes a temporary root, has the files made, then
//                        measures each kind in a process of its own and sums up;
//   --make ROOT [KIND..] writes every kind's folder (or only those named) under ROOT;
//   --measure KIND ROOT  starts the game over ROOT/KIND/Zasoby and measures it.
// Each kind runs alone so that its peak is its own: Linux carries the peak of whatever
// ran before into a process (even across exec), which is also why the files are made by a
// separate process and the driver itself stays small. A child that does not finish in
// time is killed and reported as HUNG, so a stall cannot hang the benchmark too.

#include "bench/bench_clock.h"
#include "bench/photo_like.h"
#include "game/picture_box.h"
#include "game/u_operacje.h"
#include "settings/u_parametry.h"
#include "sound/u_pudlo.h"
#include "tests/support/fixtures.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ---------------------------------------------------------------- the kinds

enum class Role {
    Reference, // two ordinary pictures: what the game costs anyway
    Picture, // pies.jpg is hostile and listed: it is loaded on every other step
    Unlisted, // pies.jpg is something that must never be listed nor opened
    Recording, // the pictures are ordinary, their recordings are hostile
    Folder, // a folder of 50,000 pictures
};

struct Kind {
    const char* name;
    Role role;
};

const Kind kKinds[] = {
    {"baseline", Role::Reference},
    {"declared-huge-progressive", Role::Picture},
    {"declared-huge-baseline", Role::Picture},
    {"many-scans", Role::Picture},
    {"comments-20MB", Role::Picture},
    {"progressive-48MP", Role::Picture},
    // Near the largest progressive photo the decoder's memory cap lets through.
    {"progressive-81MP", Role::Picture},
    {"baseline-48MP", Role::Picture},
    {"exif-rotated-12MP", Role::Picture},
    // The largest files the game's checks let through.
    {"progressive-16MP-at-limits", Role::Picture},
    {"camera-60MP-q100", Role::Picture},
    {"fifo-link", Role::Unlisted},
    {"zero-device-link", Role::Unlisted},
    {"folder-50000", Role::Folder},
    {"long-wav", Role::Recording},
    {"fifo-recording", Role::Recording},
};

const Kind* findKind(const QString& name)
{
    for (const Kind& k : kKinds)
        if (name == QLatin1String(k.name))
            return &k;
    return nullptr;
}

const QString kGood = QStringLiteral("kot.jpg");
const QString kHostile = QStringLiteral("pies.jpg");
const QSize kOrdinary(1024, 768); // the good picture of every folder
const QSize kTiny(80, 60); // each picture of the big folder
constexpr int kSteps = 6; // next-picture steps per kind
constexpr int kBigFolder = 50'000;
constexpr int kWatchdogMs = 60'000;
constexpr int kMakeTimeoutMs = 900'000; // two 48 MP photos and 50,000 links on a slow disk

// Thrown rather than exiting at once, so that windows close and folders are removed.
struct Failure {
    QString why;
};

[[noreturn]] void fail(const QString& why)
{
    throw Failure {why};
}

void printLine(const QString& kind, const char* what, const QString& value)
{
    std::printf("hostile/%s/%s: %s\n", qPrintable(kind), what, qPrintable(value));
    std::fflush(stdout);
}

QString ms(double v)
{
    return QString::number(v, 'f', 1) + QStringLiteral(" ms");
}

QString mb(double v)
{
    return QString::number(v, 'f', 1) + QStringLiteral(" MB");
}

// A file's size; the crafted headers are a kilobyte or two, which "0.0 MB" would hide.
QString fileSize(qint64 bytes)
{
    return bytes < 100'000 ? QString::number(double(bytes) / 1e3, 'f', 1) + QStringLiteral(" kB")
                           : mb(double(bytes) / 1e6);
}

// ---------------------------------------------------------------- pictures

QByteArray encodeJpeg(const QImage& image, bool progressive, int quality = 85)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        fail(QStringLiteral("cannot encode a JPEG: %1").arg(writer.errorString()));
    return bytes;
}

// What a JPEG's markers say, read independently of the game's own scanner so that the
// files are known to be what their kind claims.
struct JpegShape {
    bool progressive = false;
    QSize size;
    qsizetype frameAt = -1; // offset of the frame header's marker
    qsizetype afterApp0 = 2; // where a segment may go after the JFIF header
    int scans = 0;
    qint64 commentBytes = 0;
    qsizetype endAt = -1; // offset of the end-of-image marker
};

JpegShape jpegShape(const QByteArray& d)
{
    JpegShape s;
    const auto byte = [&](qsizetype i) { return quint8(d.at(i)); };
    if (d.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        fail(QStringLiteral("not a JPEG"));
    qsizetype i = 2;
    while (i + 4 <= d.size() && byte(i) == 0xFF && byte(i + 1) != 0xDA) {
        const quint8 m = byte(i + 1);
        const int length = (byte(i + 2) << 8) | byte(i + 3);
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
            s.frameAt = i;
            s.progressive = m == 0xC2;
            s.size = QSize((byte(i + 7) << 8) | byte(i + 8), (byte(i + 5) << 8) | byte(i + 6));
        }
        if (m == 0xE0 && i == 2)
            s.afterApp0 = i + 2 + length;
        if (m == 0xFE)
            s.commentBytes += length - 2;
        i += 2 + length;
    }
    // Entropy-coded data stuffs every 0xFF with a zero, so the remaining markers stand out.
    for (; i + 1 < d.size(); ++i) {
        if (byte(i) != 0xFF)
            continue;
        if (byte(i + 1) == 0xDA)
            ++s.scans;
        else if (byte(i + 1) == 0xD9)
            s.endAt = i;
    }
    if (s.frameAt < 0 || s.endAt < 0)
        fail(QStringLiteral("a JPEG without frame header or end"));
    return s;
}

// The frame header claims a size the data does not have.
void declareSize(QByteArray& d, QSize declared)
{
    const JpegShape s = jpegShape(d);
    qToBigEndian<quint16>(quint16(declared.height()), d.data() + s.frameAt + 5);
    qToBigEndian<quint16>(quint16(declared.width()), d.data() + s.frameAt + 7);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write %1").arg(path));
}

// A ten-minute 44.1 kHz 16-bit stereo recording, written a second at a time: a tone with
// a little noise, so that nothing about it compresses or reads as silence.
void writeLongWav(const QString& path)
{
    constexpr quint32 kRate = 44100, kChannels = 2, kSeconds = 600;
    constexpr double kTau = 6.283185307179586;
    constexpr quint32 kBytes = kRate * kChannels * 2 * kSeconds;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        fail(QStringLiteral("cannot write %1").arg(path));
    QByteArray header;
    const auto put32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        header.append(b, 4);
    };
    const auto put16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        header.append(b, 2);
    };
    header.append("RIFF");
    put32(36 + kBytes);
    header.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(kChannels);
    put32(kRate);
    put32(kRate * kChannels * 2);
    put16(kChannels * 2);
    put16(16);
    header.append("data");
    put32(kBytes);
    f.write(header);
    SplitMix64 rng {0x776176ull};
    std::vector<qint16> second(kRate * kChannels);
    quint64 frame = 0;
    for (quint32 s = 0; s < kSeconds; ++s) {
        for (quint32 i = 0; i < kRate; ++i, ++frame) {
            const double tone = 6000.0 * std::sin(kTau * 440.0 * double(frame) / kRate);
            const int noise = int(rng.next() & 0x3FF) - 512;
            for (quint32 c = 0; c < kChannels; ++c)
                second[i * kChannels + c] = qToLittleEndian(qint16(std::lround(tone) + noise));
        }
        const qint64 n = qint64(second.size() * sizeof(qint16));
        if (f.write(reinterpret_cast<const char*>(second.data()), n) != n)
            fail(QStringLiteral("cannot write %1").arg(path));
    }
}

// Letters only, so that every name passes the game's name check.
QString letterName(int index)
{
    QString name;
    for (int i = 0; i < 4; ++i) {
        name.prepend(QLatin1Char(char('a' + index % 26)));
        index /= 26;
    }
    return name + QStringLiteral(".jpg");
}

void makeLink(const QString& target, const QString& link)
{
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) != 0)
        fail(QStringLiteral("cannot link %1").arg(link));
}

void makeFifo(const QString& path)
{
    if (::mkfifo(QFile::encodeName(path).constData(), 0644) != 0)
        fail(QStringLiteral("cannot make the FIFO %1").arg(path));
}

// ---------------------------------------------------------------- making the folders

// Writes every kind's folder: ROOT/KIND/Zasoby (the pictures), ROOT/KIND/Inny (one
// ordinary picture, somewhere to move the settings' folder away to) and ROOT/KIND/tmp
// (the game's TEMP, where it copies each sound before playing it).
void makeAll(const QString& root, const QStringList& only = {})
{
    const QByteArray good = encodeJpeg(photoLike(kOrdinary, 0x6B6F74ull), false);
    const QByteArray other = encodeJpeg(photoLike(kOrdinary, 0x70696573ull), false);
    std::optional<QImage> big; // the 48 MP photo, drawn once for both of its encodings
    const auto bigPhoto = [&]() -> const QImage& {
        if (!big)
            big = photoLike(QSize(8000, 6000), 0x6B6F74ull + 8000);
        return *big;
    };

    for (const Kind& kind : kKinds) {
        if (!only.isEmpty() && !only.contains(QLatin1String(kind.name)))
            continue;
        const QString home = root + QLatin1Char('/') + QLatin1String(kind.name);
        const QString zasoby = home + QStringLiteral("/Zasoby");
        for (const QString& dir :
            {zasoby, home + QStringLiteral("/Inny"), home + QStringLiteral("/tmp")})
            if (!QDir().mkpath(dir))
                fail(QStringLiteral("cannot make %1").arg(dir));
        writeFile(home + QStringLiteral("/Inny/") + kGood, good);
        const QString name = QLatin1String(kind.name);
        const QString hostile = zasoby + QLatin1Char('/') + kHostile;
        if (kind.role != Role::Folder)
            writeFile(zasoby + QLatin1Char('/') + kGood, good);

        if (name == QLatin1String("baseline")) {
            writeFile(hostile, other);
        } else if (name == QLatin1String("declared-huge-progressive")) {
            QByteArray d = encodeJpeg(photoLike(QSize(48, 32), 1), true);
            declareSize(d, QSize(32000, 32000));
            const JpegShape s = jpegShape(d);
            if (!s.progressive || s.size != QSize(32000, 32000))
                fail(QStringLiteral("the declared-huge progressive file came out wrong"));
            writeFile(hostile, d);
        } else if (name == QLatin1String("declared-huge-baseline")) {
            QByteArray d = encodeJpeg(photoLike(QSize(48, 32), 2), false);
            declareSize(d, QSize(46000, 46000));
            const JpegShape s = jpegShape(d);
            if (s.progressive || s.size != QSize(46000, 46000))
                fail(QStringLiteral("the declared-huge baseline file came out wrong"));
            writeFile(hostile, d);
        } else if (name == QLatin1String("many-scans")) {
            // Empty DC scans of all three components appended to a real progressive
            // picture: libjpeg walks every block of the picture once per scan.
            QByteArray d = encodeJpeg(photoLike(QSize(1600, 1200), 3), true);
            const QByteArray emptyScan = QByteArray::fromHex("FFDA000C03010002000300000000");
            const qsizetype end = jpegShape(d).endAt;
            QByteArray scans;
            scans.reserve(emptyScan.size() * 50'000);
            for (int i = 0; i < 50'000; ++i)
                scans += emptyScan;
            d.insert(end, scans);
            if (jpegShape(d).scans < 50'000)
                fail(QStringLiteral("the many-scans file came out wrong"));
            writeFile(hostile, d);
        } else if (name == QLatin1String("comments-20MB")) {
            QByteArray d = other;
            QByteArray segment("\xFF\xFE\xFF\xFF", 4); // the longest comment: 65,533 bytes
            const QByteArray text("To jest bardzo dlugi komentarz. ");
            while (segment.size() < 4 + 65'533)
                segment += text;
            segment.truncate(4 + 65'533);
            QByteArray comments;
            for (int i = 0; i < 320; ++i) // 320 x 65,533 bytes: 20 MB
                comments += segment;
            d.insert(jpegShape(d).afterApp0, comments);
            if (jpegShape(d).commentBytes < 20'000'000)
                fail(QStringLiteral("the comments file came out wrong"));
            writeFile(hostile, d);
        } else if (name == QLatin1String("progressive-48MP")) {
            const QByteArray d = encodeJpeg(bigPhoto(), true);
            const JpegShape s = jpegShape(d);
            if (!s.progressive || s.size != QSize(8000, 6000) || s.scans < 2)
                fail(QStringLiteral("the 48 MP progressive file came out wrong"));
            writeFile(hostile, d);
        } else if (name == QLatin1String("progressive-81MP")) {
            const QByteArray d
                = encodeJpeg(photoLike(QSize(10400, 7800), 0x6B6F74ull + 10400), true);
            const JpegShape s = jpegShape(d);
            if (!s.progressive || s.size != QSize(10400, 7800) || s.scans < 2)
                fail(QStringLiteral("the 81 MP progressive file came out wrong"));
            writeFile(hostile, d);
        } else if (name == QLatin1String("baseline-48MP")) {
            const QByteArray d = encodeJpeg(bigPhoto(), false);
            const JpegShape s = jpegShape(d);
            if (s.progressive || s.size != QSize(8000, 6000))
                fail(QStringLiteral("the 48 MP baseline file came out wrong"));
            writeFile(hostile, d);
            big.reset();
        } else if (name == QLatin1String("exif-rotated-12MP")) {
            // Qt's writer turns the pixels instead of writing the tag, so the EXIF block
            // is put in by hand, after the JFIF header as cameras do.
            QByteArray d = encodeJpeg(photoLike(QSize(4000, 3000), 4), false);
            d.insert(jpegShape(d).afterApp0, fixtures::exifOrientationSegment(6));
            writeFile(hostile, d);
            QImageReader check(hostile);
            if (check.size() != QSize(4000, 3000)
                || check.transformation() != QImageIOHandler::TransformationRotate90)
                fail(QStringLiteral("the EXIF-rotated file does not read as orientation 6"));
        } else if (name == QLatin1String("progressive-16MP-at-limits")) {
            // A fine-quality 16 MP progressive photo, grown to every limit a file may keep
            // and still be decoded: 64 scans, almost 8 MB of segments the decoder reads
            // before the first scan, and comments (which it never sees) between the scans
            // up to almost 60 MB.
            QByteArray d = encodeJpeg(photoLike(QSize(4608, 3456), 6), true);
            QByteArray emptyScans;
            for (int i = jpegShape(d).scans; i < 64; ++i)
                emptyScans += QByteArray::fromHex("FFDA000C03010002000300000000");
            d.insert(jpegShape(d).endAt, emptyScans);
            // EXIF blocks whose one directory claims 2,000 entries: the reader looks into it.
            QByteArray exif("\xFF\xE1\xFF\xFF"
                            "Exif\0\0"
                            "MM\0\x2A\0\0\0\x08\x07\xD0",
                4 + 16);
            exif.append(QByteArray(4 + 65'533 - exif.size(), '\0'));
            QByteArray comment("\xFF\xFE\xFF\xFF", 4);
            comment.append(QByteArray(65'533, 'k'));
            QByteArray header;
            for (int i = 0; i < 120; ++i)
                header += exif;
            for (int i = 0; i < 15; ++i)
                header += comment;
            d.insert(jpegShape(d).afterApp0, header);
            // The same number of comments before every scan after the first (entropy-coded
            // data stuffs every 0xFF, so FF DA is always a scan's marker).
            const int perScan = int((59 * 1024 * 1024 - d.size()) / (63 * comment.size()));
            const QByteArray between = comment.repeated(perScan);
            qsizetype at = d.indexOf("\xFF\xDA");
            for (int scan = 1; scan < 64; ++scan) {
                at = d.indexOf("\xFF\xDA", at + 2);
                if (at < 0)
                    fail(QStringLiteral("the at-limits file has too few scans"));
                d.insert(at, between);
                at += between.size();
            }
            const JpegShape s = jpegShape(d);
            if (!s.progressive || s.scans != 64 || s.size.width() * s.size.height() > 16'000'000
                || d.size() < 55 * 1024 * 1024 || d.size() > 60 * 1024 * 1024)
                fail(QStringLiteral("the at-limits file came out wrong"));
            writeFile(hostile, d);
        } else if (name == QLatin1String("camera-60MP-q100")) {
            // A 61-megapixel camera's full-size picture at the highest quality.
            writeFile(hostile, encodeJpeg(photoLike(QSize(9504, 6336), 7), false, 100));
        } else if (name == QLatin1String("fifo-link")) {
            makeFifo(home + QStringLiteral("/rura"));
            makeLink(QStringLiteral("../rura"), hostile);
        } else if (name == QLatin1String("zero-device-link")) {
            makeLink(QStringLiteral("/dev/zero"), hostile);
        } else if (name == QLatin1String("folder-50000")) {
            const QString tiny = home + QStringLiteral("/maly.jpg");
            writeFile(tiny, encodeJpeg(photoLike(kTiny, 5), false));
            const QByteArray from = QFile::encodeName(tiny);
            for (int i = 0; i < kBigFolder; ++i) {
                const QByteArray to = QFile::encodeName(zasoby + QLatin1Char('/') + letterName(i));
                if (::link(from.constData(), to.constData()) != 0)
                    fail(QStringLiteral("cannot link picture %1 of the big folder").arg(i));
            }
        } else if (name == QLatin1String("long-wav")) {
            writeFile(hostile, other);
            writeLongWav(zasoby + QStringLiteral("/kot.wav"));
            if (::link(QFile::encodeName(zasoby + QStringLiteral("/kot.wav")).constData(),
                    QFile::encodeName(zasoby + QStringLiteral("/pies.wav")).constData())
                != 0)
                fail(QStringLiteral("cannot link the long recording"));
        } else if (name == QLatin1String("fifo-recording")) {
            writeFile(hostile, other);
            makeFifo(zasoby + QStringLiteral("/kot.wav"));
            makeFifo(home + QStringLiteral("/rura"));
            makeLink(QStringLiteral("../rura"), zasoby + QStringLiteral("/pies.wav"));
        } else {
            fail(QStringLiteral("no maker for %1").arg(name));
        }
    }
}

// ---------------------------------------------------------------- measuring one kind

// The real sound output streams a file in small blocks, while the test stand-in reads
// the whole file into memory; for a ten-minute recording that would measure the
// stand-in. This one only notes what it was asked to play.
class StreamingStandIn : public RecordingPlatform {
public:
    QList<qint64> playedBytes;
    bool playSound(const QString& path) override
    {
        const QFileInfo info(path);
        sounds.append({path, {}});
        playedBytes.append(info.isFile() ? info.size() : -1);
        return info.isFile() && info.size() > 0;
    }
};

double peakMb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void measure(const Kind& kind, const QString& root)
{
    const QString name = QLatin1String(kind.name);
    const QString home = root + QLatin1Char('/') + name;
    const QString zasoby = home + QStringLiteral("/Zasoby");
    if (!QDir::setCurrent(home))
        fail(QStringLiteral("no folder %1").arg(home));
    // The sound copies go into the temporary root, not the system's /tmp.
    qputenv("TEMP", QFile::encodeName(home + QStringLiteral("/tmp")));

    const QFileInfo hostileFile(zasoby + QLatin1Char('/') + kHostile);
    const QFileInfo recording(zasoby + QStringLiteral("/kot.wav"));
    if (kind.role == Role::Recording) {
        if (recording.isFile())
            printLine(name, "file", fileSize(recording.size()));
    } else if (kind.role != Role::Folder && hostileFile.isFile() && !hostileFile.isSymLink()) {
        printLine(name, "file", fileSize(hostileFile.size()));
    }

    // Every handler's time goes into the longest. Building the windows does not: no
    // window is up yet to be unresponsive (its listing of the folder is the same work as
    // the folder change below, which does count).
    // Also the thread's own CPU time for the same handler: on a busy shared machine other
    // processes take the wall time of a handler up, not what the handler itself costs.
    double blocked = 0, blockedCpu = 0;
    QString blockedBy = QStringLiteral("none");
    QString step = QStringLiteral("start");
    const auto timed = [&](const std::function<void()>& work) {
        const double cpu = threadCpuMs();
        const double t = elapsedMs(work);
        blockedCpu = std::max(blockedCpu, threadCpuMs() - cpu);
        if (t > blocked) {
            blocked = t;
            blockedBy = step;
        }
        return t;
    };
    // Repaints and timers run between the steps as they would between a child's clicks,
    // and are handlers like any other.
    const auto settle = [&] { timed([] { QCoreApplication::processEvents(); }); };
    // Pictures arrive from the worker through the event loop: the loop runs, each turn a
    // handler of its own, until the picture asked for is shown or given up.
    const auto untilSettled = [&] {
        QElapsedTimer watch;
        watch.start();
        while (FOperacje->form().Image1->loading()) {
            if (watch.elapsed() > kWatchdogMs)
                fail(QStringLiteral("a picture never settled"));
            timed([] { QCoreApplication::processEvents(); });
            // Idle until the worker answers: waiting is not blocking, so it is not timed.
            QThread::usleep(500);
        }
    };

    std::unique_ptr<fixtures::Game> game;
    const double startMs = elapsedMs([&] { game = std::make_unique<fixtures::Game>(false); });
    StreamingStandIn sys;
    const int listed = FParametry->catalogue().count();
    // Repeat mode from the first puzzle on: with two pictures they strictly alternate.
    FParametry->CBNoRepeat->setChecked(false);

    const PictureBox* box = FOperacje->form().Image1;
    const QSize goodSize = kind.role == Role::Folder ? kTiny : kOrdinary;
    int hostileLoads = 0, hostileShown = 0;
    QSize hostileSize;
    // After each load: the ordinary pictures must show, freshly decoded, or the figures
    // would be those of a game that shows nothing; the hostile one is merely observed.
    const auto record = [&](qint64 before) {
        const QByteArray item = FParametry->catalogue().currentItem();
        const bool fresh = !box->shownImage().isNull() && box->shownImage().cacheKey() != before;
        if (item.isEmpty())
            fail(QStringLiteral("no picture was chosen"));
        if (kind.role != Role::Folder && item == kHostile.toUtf8()) {
            ++hostileLoads;
            if (fresh) {
                ++hostileShown;
                hostileSize = box->pictureSize();
            }
        } else if (!fresh || box->pictureSize() != goodSize) {
            fail(QStringLiteral("the ordinary picture %1 did not show")
                     .arg(QString::fromUtf8(item)));
        }
    };

    qint64 before = box->shownImage().cacheKey();
    step = QStringLiteral("first-puzzle");
    const double firstMs = timed([&] { game->window()->show(); });
    untilSettled();
    record(before);
    settle();

    double nextMs = 0;
    step = QStringLiteral("next-picture");
    for (int i = 0; i < kSteps; ++i) {
        before = box->shownImage().cacheKey();
        nextMs = std::max(nextMs, timed([] { FOperacje->BitBtnDalejClick(); }));
        untilSettled();
        record(before);
        settle();
    }

    // The settings window fills its list of the folder's pictures as it opens.
    step = QStringLiteral("settings-open");
    const double settingsMs = timed([] { FParametry->show(); });
    settle();
    FParametry->hide();
    settle();

    // The parent picks another folder and then this one again, and confirms with OK,
    // which brings the next picture of the new folder.
    step = QStringLiteral("folder-change");
    FParametry->DEKatalog->setText(home + QStringLiteral("/Inny"));
    settle();
    const double folderMs = timed([&] { FParametry->DEKatalog->setText(zasoby); });
    before = box->shownImage().cacheKey();
    timed([] { FParametry->BOKClick(); });
    untilSettled();
    record(before);
    settle();

    // "Say the word again": copies the recording to TEMP and asks for it to be played. A
    // long recording is copied on the player's worker: the loop runs, each turn a handler
    // of its own, until that copy is played (or given up), so that every request is heard.
    step = QStringLiteral("say-word");
    double playMs = 0;
    for (int i = 0; i < kSteps; ++i) {
        playMs = std::max(playMs, timed([] { FOperacje->BGrajClick(); }));
        QElapsedTimer watch;
        watch.start();
        while (Shared.Player->copying()) {
            if (watch.elapsed() > kWatchdogMs)
                fail(QStringLiteral("a recording's copy never settled"));
            timed([] { QCoreApplication::processEvents(); });
            QThread::usleep(500);
        }
        settle();
    }

    // The hostile picture once more, cold: how long the worker takes over it (the window
    // answers meanwhile; the time is that of the picture, not of the window).
    step = QStringLiteral("cold-load");
    double decodeMs = -1;
    if (kind.role == Role::Picture || kind.role == Role::Reference) {
        QElapsedTimer sinceLoad;
        sinceLoad.start();
        timed([&] { FOperacje->form().Image1->load(zasoby + QLatin1Char('/') + kHostile); });
        untilSettled();
        decodeMs = double(sinceLoad.nsecsElapsed()) / 1e6;
    }

    // A stop message or an error dialog would mean the game never got to the pictures.
    for (const RecordingPlatform* p : {static_cast<const RecordingPlatform*>(&game->sys),
             static_cast<const RecordingPlatform*>(&sys)}) {
        if (!p->exits.isEmpty() || !p->messages.isEmpty() || !p->errors.isEmpty())
            fail(QStringLiteral("the game stopped or complained: %1")
                     .arg(!p->messages.isEmpty()    ? p->messages.first().text
                             : !p->errors.isEmpty() ? p->errors.first()
                                                    : QStringLiteral("exit")));
    }

    switch (kind.role) {
    case Role::Reference:
    case Role::Picture:
        if (listed != 2)
            fail(QStringLiteral("%1 pictures listed instead of 2").arg(listed));
        // Eight loads (first puzzle, six steps, the step after OK) alternate between the
        // two pictures: about half of them are the hostile one.
        if (hostileLoads < 3)
            fail(QStringLiteral("the hostile picture was loaded only %1 times").arg(hostileLoads));
        printLine(name, "decode", ms(decodeMs));
        if (hostileShown == 0)
            printLine(name, "outcome", QStringLiteral("refused"));
        else if (hostileShown == hostileLoads)
            printLine(name, "outcome",
                QStringLiteral("shown %1x%2").arg(hostileSize.width()).arg(hostileSize.height()));
        else
            printLine(name, "outcome",
                QStringLiteral("shown %1 of %2 times").arg(hostileShown).arg(hostileLoads));
        break;
    case Role::Unlisted:
        printLine(
            name, "outcome", listed == 1 ? QStringLiteral("not listed") : QStringLiteral("listed"));
        break;
    case Role::Folder:
        if (listed != kBigFolder)
            fail(QStringLiteral("%1 pictures listed instead of %2").arg(listed).arg(kBigFolder));
        printLine(name, "start", ms(startMs));
        printLine(name, "first-puzzle", ms(firstMs));
        printLine(name, "settings-open", ms(settingsMs));
        printLine(name, "folder-change", ms(folderMs));
        printLine(name, "next-picture", ms(nextMs));
        break;
    case Role::Recording: {
        const int played = int(std::count_if(
            sys.playedBytes.begin(), sys.playedBytes.end(), [&](qint64 b) { return b > 0; }));
        // The copy must be whole when played, or a short copy would make a cheap figure.
        if (recording.isFile())
            for (qint64 b : sys.playedBytes)
                if (b != recording.size())
                    fail(QStringLiteral("a copy of %1 bytes was played, not the whole recording")
                             .arg(b));
        if (recording.isFile() && played < kSteps)
            fail(QStringLiteral("only %1 of %2 requests were played").arg(played).arg(kSteps));
        printLine(name, "play-request", ms(playMs));
        printLine(name, "played", QString::number(played) + QStringLiteral(" times"));
        break;
    }
    }
    printLine(name, "blocked", ms(blocked));
    printLine(name, "blocked-by", blockedBy);
    printLine(name, "blocked-cpu", ms(blockedCpu));
    printLine(name, "peak", mb(peakMb()));
    game.reset();
}

// ---------------------------------------------------------------- the driver

struct ChildResult {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
};

ChildResult runChild(const QStringList& args, int timeoutMs)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), args);
    ChildResult r;
    if (!child.waitForStarted())
        fail(QStringLiteral("cannot start %1").arg(QCoreApplication::applicationFilePath()));
    r.finished = child.waitForFinished(timeoutMs);
    if (!r.finished) {
        child.kill();
        child.waitForFinished();
    }
    r.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    r.out = child.readAllStandardOutput();
    return r;
}

int drive()
{
    QTemporaryDir root;
    if (!root.isValid())
        fail(QStringLiteral("no temporary folder"));
    const ChildResult made = runChild({QStringLiteral("--make"), root.path()}, kMakeTimeoutMs);
    std::fputs(made.out.constData(), stdout);
    if (!made.finished || made.exitCode != 0)
        fail(QStringLiteral("the folders could not be made"));

    bool ok = true;
    bool hung = false;
    double worstBlocked = 0, worstPeak = 0;
    QString worstBlockedKind, worstPeakKind;
    static const QRegularExpression figure(
        QStringLiteral("^hostile/([^/]+)/(blocked|peak): ([0-9.]+) "));
    for (const Kind& kind : kKinds) {
        const QString name = QLatin1String(kind.name);
        const ChildResult r
            = runChild({QStringLiteral("--measure"), name, root.path()}, kWatchdogMs);
        std::fputs(r.out.constData(), stdout);
        std::fflush(stdout);
        if (!r.finished) {
            printLine(name, "blocked", QStringLiteral("HUNG"));
            ok = false;
            hung = true;
            continue;
        }
        if (r.exitCode != 0) {
            printLine(name, "blocked", QStringLiteral("FAILED (exit %1)").arg(r.exitCode));
            ok = false;
            continue;
        }
        if (kind.role == Role::Reference)
            continue;
        for (const QByteArray& line : r.out.split('\n')) {
            const auto m = figure.match(QString::fromUtf8(line));
            if (!m.hasMatch())
                continue;
            const double v = m.captured(3).toDouble();
            if (m.captured(2) == QLatin1String("blocked") && v > worstBlocked) {
                worstBlocked = v;
                worstBlockedKind = name;
            } else if (m.captured(2) == QLatin1String("peak") && v > worstPeak) {
                worstPeak = v;
                worstPeakKind = name;
            }
        }
    }
    // The figures stay "name: value unit"; which kind gave them goes on lines of its own.
    printLine(QStringLiteral("worst"), "blocked", hung ? QStringLiteral("HUNG") : ms(worstBlocked));
    printLine(QStringLiteral("worst"), "peak", mb(worstPeak));
    if (!worstBlockedKind.isEmpty())
        printLine(QStringLiteral("worst"), "blocked-kind", worstBlockedKind);
    if (!worstPeakKind.isEmpty())
        printLine(QStringLiteral("worst"), "peak-kind", worstPeakKind);
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // The windows need no display; run-benches sets this too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray role = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    try {
        if (role == "--make" && argc >= 3) {
            QGuiApplication app(argc, argv);
            QStringList only;
            for (int i = 3; i < argc; ++i)
                only << QString::fromLocal8Bit(argv[i]);
            makeAll(QString::fromLocal8Bit(argv[2]), only);
            return 0;
        }
        if (role == "--measure" && argc == 4) {
            QApplication app(argc, argv);
            const Kind* kind = findKind(QString::fromLocal8Bit(argv[2]));
            if (!kind)
                fail(QStringLiteral("no kind %1").arg(QString::fromLocal8Bit(argv[2])));
            measure(*kind, QString::fromLocal8Bit(argv[3]));
            return 0;
        }
        if (argc != 1) {
            std::fprintf(
                stderr, "usage: %s [--make ROOT [KIND...] | --measure KIND ROOT]\n", argv[0]);
            return 2;
        }
        // The driver stays small: whatever it holds, each child starts with.
        QCoreApplication app(argc, argv);
        return drive();
    } catch (const Failure& failure) {
        std::fflush(stdout);
        std::fprintf(stderr, "\n!!! BENCHMARK FAILED (%s): %s\n\n",
            role.isEmpty() ? "driver" : role.constData(), qPrintable(failure.why));
        return 1;
    }
}
