// The workshop opened on a folder of 300 phone photos of 12 megapixels, as phones write
// them: one in four progressive; five in six with an EXIF block holding a 160 x 120
// preview of the same picture (stored unturned, like the photo) and the orientation, 6
// (turn right) for one photo in five; one in six without EXIF, as a messenger app leaves a
// photo (it turns a photo's pixels instead, so those of them that were turned are stored
// upright, 3000 x 4000). How soon the first screenful and all thumbnails are shown, the
// longest the window does not answer meanwhile, and the peak memory. Beside them, from the
// same run: the limit (every file decoded at an eighth of its size by libjpeg-turbo,
// spread over every processor, nothing else done) and the desktop's own thumbnailer on the
// same files, one process per file, as many at once as there are processors. Prints
// "name: value unit" lines.
//
// Roles of this one program:
//   (no argument)      the driver: makes a temporary folder, has the photos made, then
//                      runs each measurement in a process of its own;
//   --make DIR         writes the photos;
//   --limit DIR        the libjpeg-turbo limit;
//   --thumbs DIR       opens the workshop on DIR and measures it.
// The workshop's measurement runs alone so that its peak memory is its own.

#include "bench/bench_clock.h"
#include "bench/photo_like.h"
#include "tests/support/fixtures.h"
#include "tests/support/recording_platform.h"
#include "widgets/builtin_images.h"
#include "workshop/thumbnail_loader.h"
#include "workshop/workshop_window.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTransform>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include <jpeglib.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kPhotos = 300;
constexpr QSize kPhotoSize(4000, 3000);
// The workshop keeps each picture's file name under this role of its item.
constexpr int kNameRole = Qt::UserRole + 2;

[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "bench_workshop: %s\n", qPrintable(why));
    std::exit(1);
}

void printLine(const char* name, const QString& value)
{
    std::printf("workshop/%s: %s\n", name, qPrintable(value));
    std::fflush(stdout);
}

QString ms(double v)
{
    return QString::number(v, 'f', 1) + QStringLiteral(" ms");
}

double loadAverage()
{
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

// The process's own peak (Linux keeps ru_maxrss across exec, VmHWM starts afresh).
double peakMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// A word of letters only, as the game names its pictures.
QString nameOf(int i)
{
    QString word = QStringLiteral("zdjecie");
    for (int k = 0; k < 3; ++k, i /= 26)
        word += QChar(u'a' + i % 26);
    return word + QStringLiteral(".jpg");
}

QByteArray jpegOf(const QImage& img, int quality, bool progressive)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(img))
        fail(QStringLiteral("cannot encode"));
    return buffer.data();
}

void makePhotos(const QString& dir)
{
    // Four scenes, each file marked apart: drawing 300 scenes would take longer than the run.
    std::vector<QImage> scenes;
    for (int s = 0; s < 4; ++s)
        scenes.push_back(photoLike(kPhotoSize, 1000 + s));
    std::atomic<int> next = 0;
    const auto work = [&] {
        for (int i = next++; i < kPhotos; i = next++) {
            QImage img = scenes[size_t(i % 4)].copy();
            {
                QPainter p(&img);
                p.fillRect(QRect((i * 37) % 3600, (i * 53) % 2600, 400, 400),
                    QColor::fromHsv((i * 47) % 360, 200, 220));
            }
            const bool turned = i % 5 == 2;
            const bool messenger = i % 6 == 5;
            if (turned && messenger)
                img = img.transformed(QTransform().rotate(90));
            QByteArray bytes = jpegOf(img, 90, i % 4 == 1);
            if (!messenger) {
                // The phone's preview, of the same picture, stored as the photo is (unturned).
                const QImage small
                    = img.scaled(640, 480, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                          .scaled(160, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                fixtures::ExifLayout exif;
                exif.orientation = turned ? 6 : 1;
                exif.preview = jpegOf(small, 85, false);
                bytes = fixtures::withExif(bytes, exif);
            }
            QFile f(QDir(dir).filePath(nameOf(i)));
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                fail(QStringLiteral("cannot write %1").arg(f.fileName()));
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < QThread::idealThreadCount(); ++t)
        threads.emplace_back(work);
    for (auto& t : threads)
        t.join();
}

QStringList photos(const QString& dir)
{
    QStringList paths;
    for (int i = 0; i < kPhotos; ++i)
        paths << QDir(dir).filePath(nameOf(i));
    return paths;
}

// libjpeg-turbo straight, at an eighth of the size (DCT scaling), every processor busy.
void limit(const QString& dir)
{
    const QStringList paths = photos(dir);
    std::atomic<int> next = 0;
    std::atomic<int> failed = 0;
    const auto work = [&] {
        std::vector<unsigned char> row;
        for (int i = next++; i < int(paths.size()); i = next++) {
            QFile f(paths[i]);
            if (!f.open(QIODevice::ReadOnly)) {
                ++failed;
                continue;
            }
            const QByteArray bytes = f.readAll();
            jpeg_decompress_struct info {};
            jpeg_error_mgr err {};
            info.err = jpeg_std_error(&err);
            jpeg_create_decompress(&info);
            jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                static_cast<unsigned long>(bytes.size()));
            jpeg_read_header(&info, TRUE);
            info.scale_num = 1;
            info.scale_denom = 8;
            jpeg_start_decompress(&info);
            row.resize(size_t(info.output_width) * info.output_components);
            while (info.output_scanline < info.output_height) {
                JSAMPROW rows[1] = {row.data()};
                jpeg_read_scanlines(&info, rows, 1);
            }
            jpeg_finish_decompress(&info);
            jpeg_destroy_decompress(&info);
        }
    };
    const double t = elapsedMs([&] {
        std::vector<std::thread> threads;
        for (int k = 0; k < QThread::idealThreadCount(); ++k)
            threads.emplace_back(work);
        for (auto& th : threads)
            th.join();
    });
    if (failed > 0)
        fail(QStringLiteral("the limit could not read %1 files").arg(int(failed)));
    printLine("thumbs-limit", ms(t));
}

void thumbs(const QString& dir)
{
    RecordingPlatform sys;
    double blocked = 0, blockedCpu = 0;
    // What the longest block was spent on besides the processor: waits (a lock, the disk),
    // turns given to other threads, and pages first touched.
    long waits = 0, preempted = 0, faults = 0;
    int longest = -1, step = 0;
    const auto timed = [&](const std::function<void()>& work) {
        rusage before {}, after {};
        getrusage(RUSAGE_THREAD, &before);
        const double cpu = threadCpuMs();
        const double wall = elapsedMs(work);
        blockedCpu = std::max(blockedCpu, threadCpuMs() - cpu);
        getrusage(RUSAGE_THREAD, &after);
        if (wall > blocked) {
            blocked = wall;
            longest = step;
            waits = after.ru_nvcsw - before.ru_nvcsw;
            preempted = after.ru_nivcsw - before.ru_nivcsw;
            faults = after.ru_minflt - before.ru_minflt + after.ru_majflt - before.ru_majflt;
        }
        ++step;
    };
    {
        // The workshop opens from the game's menu: by then the game's window is on the
        // screen, and what the program does after its first frame is done (its icon, the
        // image plugins loaded aside). So here too, before the clock starts, so that what
        // is measured is the workshop's own.
        QWidget game;
        auto* layout = new QVBoxLayout(&game);
        layout->addWidget(new QLabel(QStringLiteral("Ala ma kota")));
        layout->addWidget(new QPushButton(QStringLiteral("Dalej")));
        game.show();
        QCoreApplication::processEvents();
        QApplication::setWindowIcon(programIcon());
        QImageReader(QStringLiteral(":/arrow.png")).format();
    }
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<WorkshopWindow> w;
    // Opening the workshop is one handler of the game's window: it counts as blocked.
    timed([&] {
        w = std::make_unique<WorkshopWindow>(dir);
        w->show();
    });
    const double openMs = double(clock.nsecsElapsed()) / 1e6;
    QListWidget* list = w->LWObrazki;
    QSet<QString> firstScreen;
    for (int i = 0; i < list->count(); ++i)
        if (list->visualItemRect(list->item(i)).intersects(list->viewport()->rect()))
            firstScreen.insert(QDir(dir).filePath(
                QString::fromUtf8(list->item(i)->data(kNameRole).toByteArray())));
    int shown = 0, firstShown = 0, failed = 0;
    double firstScreenMs = -1, allMs = -1;
    QObject::connect(w->thumbnails(), &workshop::ThumbnailLoader::thumbnailReady, w.get(),
        [&](quint64, const QString& path, const QImage& image) {
            ++shown;
            failed += image.isNull();
            if (firstScreen.contains(path) && ++firstShown == int(firstScreen.size()))
                firstScreenMs = double(clock.nsecsElapsed()) / 1e6;
        });
    QObject::connect(w->thumbnails(), &workshop::ThumbnailLoader::requestFinished, w.get(),
        [&] { allMs = double(clock.nsecsElapsed()) / 1e6; });
    while (allMs < 0) {
        if (clock.elapsed() > 600'000)
            fail(QStringLiteral("the thumbnails never came"));
        timed([] { QCoreApplication::processEvents(); });
        // Idle until a worker answers: waiting is not blocking, so it is not timed.
        QThread::usleep(500);
    }
    if (firstScreen.isEmpty() || firstShown != int(firstScreen.size()))
        firstScreenMs = allMs; // the first screen's items were not told apart
    printLine("open", ms(openMs));
    printLine("first-screen",
        ms(firstScreenMs) + QStringLiteral(" (%1 thumbnails)").arg(firstScreen.size()));
    printLine("thumbs-300x12MP",
        ms(allMs) + QStringLiteral(" (%1 shown, %2 unreadable)").arg(shown).arg(failed));
    printLine("blocked-max", ms(blocked));
    printLine("blocked-max-cpu", ms(blockedCpu));
    printLine("blocked-max-why",
        QStringLiteral("step %1 (0: the opening), %2 waits, %3 preemptions, %4 page faults")
            .arg(longest)
            .arg(waits)
            .arg(preempted)
            .arg(faults));
    printLine("peak-rss", QString::number(peakMb(), 'f', 1) + QStringLiteral(" MB"));
}

QByteArray runChild(const QStringList& args)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), args);
    if (!child.waitForStarted() || !child.waitForFinished(1'800'000)
        || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        fail(QStringLiteral("%1 failed").arg(args.join(QLatin1Char(' '))));
    return child.readAllStandardOutput();
}

double figureOf(const QByteArray& out, const char* name)
{
    const QByteArray key = QByteArray("workshop/") + name + ": ";
    for (const QByteArray& line : out.split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).split(' ').value(0).toDouble();
    return -1;
}

// The desktop's thumbnailer, a process per file, as many at once as there are processors.
double peer(const QString& dir, const QString& outDir)
{
    const QStringList paths = photos(dir);
    QElapsedTimer clock;
    clock.start();
    std::atomic<int> next = 0;
    std::atomic<int> failed = 0;
    const auto work = [&] {
        for (int i = next++; i < int(paths.size()); i = next++) {
            QProcess p;
            p.start(QStringLiteral("gdk-pixbuf-thumbnailer"),
                {QStringLiteral("-s"), QStringLiteral("256"), paths[i],
                    QDir(outDir).filePath(QString::number(i) + QStringLiteral(".png"))});
            if (!p.waitForFinished(60'000) || p.exitCode() != 0)
                ++failed;
        }
    };
    std::vector<std::thread> threads;
    for (int k = 0; k < QThread::idealThreadCount(); ++k)
        threads.emplace_back(work);
    for (auto& th : threads)
        th.join();
    if (failed > 0)
        return -1;
    return double(clock.nsecsElapsed()) / 1e6;
}

int drive()
{
    QTemporaryDir root;
    if (!root.isValid())
        fail(QStringLiteral("no temporary folder"));
    const QString dir = root.filePath(QStringLiteral("zdjecia"));
    const QString peerOut = root.filePath(QStringLiteral("peer"));
    QDir().mkpath(dir);
    QDir().mkpath(peerOut);
    runChild({QStringLiteral("--make"), dir});
    // The 1.5 GB just written go to the disk now, not while the workshop is measured: a
    // family's folder is not being written as the workshop opens it.
    ::sync();
    std::printf("workshop/load-average: %.2f\n", loadAverage());
    const QByteArray limitOut = runChild({QStringLiteral("--limit"), dir});
    const QByteArray thumbsOut = runChild({QStringLiteral("--thumbs"), dir});
    const double peerMs = peer(dir, peerOut);
    std::fputs(limitOut.constData(), stdout);
    std::fputs(thumbsOut.constData(), stdout);
    printLine("thumbs-peer",
        peerMs < 0 ? QStringLiteral("FAILED (is gdk-pixbuf-thumbnailer installed?)") : ms(peerMs));
    const double limitMs = figureOf(limitOut, "thumbs-limit");
    const double allMs = figureOf(thumbsOut, "thumbs-300x12MP");
    if (limitMs > 0 && allMs > 0)
        printLine(
            "thumbs-vs-limit", QString::number(allMs / limitMs, 'f', 2) + QStringLiteral("x"));
    if (peerMs > 0 && allMs > 0)
        printLine("peer-vs-thumbs", QString::number(peerMs / allMs, 'f', 2) + QStringLiteral("x"));
    std::printf("workshop/load-average-after: %.2f\n", loadAverage());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const QStringList args = [&] {
        QStringList a;
        for (int i = 1; i < argc; ++i)
            a << QString::fromLocal8Bit(argv[i]);
        return a;
    }();
    if (args.size() == 2 && args[0] == QLatin1String("--thumbs")) {
        QApplication app(argc, argv);
        thumbs(args[1]);
        return 0;
    }
    QCoreApplication app(argc, argv);
    if (args.size() == 2 && args[0] == QLatin1String("--make"))
        makePhotos(args[1]);
    else if (args.size() == 2 && args[0] == QLatin1String("--limit"))
        limit(args[1]);
    else if (args.isEmpty())
        return drive();
    else
        fail(QStringLiteral("usage: bench_workshop [--make|--limit|--thumbs DIR]"));
    return 0;
}
