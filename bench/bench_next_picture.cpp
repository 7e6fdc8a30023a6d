// How long "next picture" holds the interface thread when the folder holds phone photos,
// against a plain full-size decode and a decode at the shown size of the same file in the
// same run. Two cases: the next picture decoded ahead (the usual one: the child takes
// seconds to solve a puzzle), and cold, when the click comes before any decode of it
// (tiles and word are dealt at once, the box stays empty until the picture is ready).
// Prints "name: value unit" lines, medians of repeated runs; exits non-zero when a
// picture fails to show, since the timings would then measure nothing.

#include "bench/bench_clock.h"
#include "bench/photo_like.h"
#include "game/u_operacje.h"
#include "pictures/picture_decode.h"
#include "settings/u_parametry.h"
#include "tests/support/fixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

namespace {

struct Size {
    const char* label;
    QSize pixels;
    int runs; // the largest file is slow enough that fewer runs still give a stable median
};

const Size kSizes[] = {
    {"1MP", QSize(1152, 864), 9},
    {"12MP", QSize(4000, 3000), 9},
    {"48MP", QSize(8000, 6000), 5},
};

// Sizes that also get the full-size decode baseline at the same repetition count.
bool hasBaseline(const Size& s)
{
    return s.pixels.width() * qint64(s.pixels.height()) <= 12'000'000;
}

// Thrown rather than exiting at once, so the windows close and the temporary folders
// with their large photos are removed.
struct Failure {
    QString why;
};

[[noreturn]] void fail(const QString& why)
{
    throw Failure {why};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void printFigure(
    const char* name, const char* label, double value, const char* unit, int decimals = 1)
{
    std::printf("%s/%s: %.*f %s\n", name, label, decimals, value, unit);
    std::fflush(stdout);
}

// What the start of the file says about how it was coded: the frame type and the
// sampling factors of its components.
struct JpegLayout {
    bool baseline = false;
    QList<QPair<int, int>> sampling; // (horizontal, vertical) per component
};

std::optional<JpegLayout> jpegLayout(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = f.read(1 << 20);
    const auto byte = [&](qsizetype i) { return quint8(head.at(i)); };
    qsizetype i = 2; // past SOI
    while (i + 4 <= head.size()) {
        if (byte(i) != 0xFF)
            return std::nullopt;
        const quint8 marker = byte(i + 1);
        const int length = (byte(i + 2) << 8) | byte(i + 3);
        const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
            && marker != 0xCC;
        if (sof) {
            if (i + 10 > head.size())
                return std::nullopt;
            JpegLayout layout;
            layout.baseline = marker == 0xC0;
            const int components = byte(i + 9);
            for (int c = 0; c < components && i + 12 + 3 * c < head.size(); ++c) {
                const quint8 factors = byte(i + 11 + 3 * c);
                layout.sampling.append({factors >> 4, factors & 0x0F});
            }
            return layout;
        }
        i += 2 + length;
    }
    return std::nullopt;
}

void writePhoto(const QString& path, QSize size)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(85);
    if (!writer.write(photoLike(size, 0x6B6F74ull + quint64(size.width()))))
        fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
    // Phones write baseline 4:2:0; a different layout would make the figures meaningless.
    const auto layout = jpegLayout(path);
    const QList<QPair<int, int>> phone {{2, 2}, {1, 1}, {1, 1}};
    if (!layout || !layout->baseline || layout->sampling != phone)
        fail(QStringLiteral("%1 is not a baseline 4:2:0 JPEG").arg(path));
}

// One full-size decode the way a program that ignores the shown size would do it, with
// Qt's default allocation limit in force. Empty when the reader refuses or fails.
std::optional<double> fullDecodeMs(const QString& path, QSize expected)
{
    QImage image;
    const double ms = elapsedMs([&] {
        QImageReader reader(path);
        image = reader.read();
    });
    if (image.isNull())
        return std::nullopt;
    if (image.size() != expected)
        fail(QStringLiteral("full decode of %1 gave %2x%3")
                 .arg(path)
                 .arg(image.width())
                 .arg(image.height()));
    return ms;
}

// The same decode into a buffer kept from the previous run, which the JPEG reader reuses
// when size and format match: the decoder's own work, without the cost of fresh pages
// for the full-size picture (large on some virtual machines).
std::optional<double> warmDecodeMs(const QString& path, QImage& buffer)
{
    bool ok = false;
    const double ms = elapsedMs([&] {
        QImageReader reader(path);
        ok = reader.read(&buffer);
    });
    if (!ok)
        return std::nullopt;
    return ms;
}

// The picture must be on screen after each step, freshly decoded: the box keeps the
// previous picture when a load fails, so the same size alone would prove nothing.
void checkShown(const char* label, QSize expected, qint64 previousKey)
{
    const PictureBox* box = FOperacje->form().Image1;
    const QImage& shown = box->shownImage();
    if (shown.isNull() || box->pictureSize() != expected)
        fail(QStringLiteral("the %1 picture does not show (picture size %2x%3, shown %4x%5)")
                 .arg(QLatin1String(label))
                 .arg(box->pictureSize().width())
                 .arg(box->pictureSize().height())
                 .arg(shown.width())
                 .arg(shown.height()));
    if (shown.cacheKey() == previousKey)
        fail(QStringLiteral("the %1 picture was not reloaded by the next-picture step")
                 .arg(QLatin1String(label)));
}

// Runs the event loop until `done`, as the game's own loop would between clicks.
void runUntil(const std::function<bool()>& done, const char* what)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 120'000)
            fail(QStringLiteral("%1 did not happen within two minutes").arg(QLatin1String(what)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

void run()
{
    QTemporaryDir photos;
    if (!photos.isValid())
        fail(QStringLiteral("no temporary folder"));
    // A small picture elsewhere: preparing it throws away the decode made ahead, which
    // makes the next click a cold one.
    const QString decoy = photos.filePath(QStringLiteral("decoy.jpg"));
    writePhoto(decoy, QSize(64, 48));

    double nextAt12 = 0, fullAt12 = 0;
    for (const Size& size : kSizes) {
        const QString photo
            = photos.filePath(QString::fromLatin1(size.label) + QStringLiteral(".jpg"));
        writePhoto(photo, size.pixels);
        printFigure("jpeg-file", size.label, double(QFileInfo(photo).size()) / 1e6, "MB");

        // The picture alone in the default picture folder, as a parent would copy it.
        fixtures::Workspace workspace;
        if (!QFile::copy(photo, workspace.zasoby() + QStringLiteral("/kot.jpg")))
            fail(QStringLiteral("cannot copy the picture into the workspace"));
        fixtures::Game game;
        PictureBox* box = FOperacje->form().Image1;
        runUntil([box] { return !box->loading(); }, "the first picture");
        checkShown(size.label, size.pixels, 0);
        // Repeat mode: the single picture comes again on every step, and is reloaded.
        FParametry->CBNoRepeat->setChecked(false);

        const bool baseline = hasBaseline(size);
        std::vector<double> next, nextCpu, cold, coldShown, full, warm, shownSize;
        QImage kept;
        if (baseline && !warmDecodeMs(photo, kept))
            fail(QStringLiteral("plain decode of %1 failed").arg(photo));
        for (int run = 0; run < size.runs; ++run) {
            // Decoded ahead, as after a puzzle the child took a few seconds over.
            runUntil([box] { return box->preparedReady(); }, "the decode ahead");
            qint64 before = box->shownImage().cacheKey();
            const double cpuBefore = threadCpuMs();
            next.push_back(elapsedMs([] { FOperacje->BitBtnDalejClick(); }));
            nextCpu.push_back(threadCpuMs() - cpuBefore);
            checkShown(size.label, size.pixels, before);
            QCoreApplication::processEvents();

            // Cold: the decode starts with the click.
            runUntil([box] { return box->preparedReady(); }, "the decode ahead");
            box->prepare(decoy);
            runUntil([box] { return box->preparedReady(); }, "the decoy's decode");
            before = box->shownImage().cacheKey();
            QElapsedTimer sinceClick;
            sinceClick.start();
            cold.push_back(elapsedMs([] { FOperacje->BitBtnDalejClick(); }));
            // The word is dealt; the previous picture must not stand over it meanwhile.
            if (!box->loading() || !box->shownImage().isNull())
                fail(QStringLiteral("the box was not empty while the %1 picture decoded")
                         .arg(QLatin1String(size.label)));
            runUntil([box] { return !box->loading(); }, "the cold decode");
            coldShown.push_back(double(sinceClick.nsecsElapsed()) / 1e6);
            checkShown(size.label, size.pixels, before);

            // Alternating with the game's step lets both see the same machine load.
            shownSize.push_back(elapsedMs([&] {
                static const std::atomic<bool> never {false};
                if (!decodePicture(photo, box->size(), never).ok())
                    fail(QStringLiteral("decode at the shown size of %1 failed").arg(photo));
            }));
            if (baseline) {
                const auto ms = fullDecodeMs(photo, size.pixels);
                if (!ms)
                    fail(QStringLiteral("plain decode of %1 failed").arg(photo));
                full.push_back(*ms);
                const auto warmMs = warmDecodeMs(photo, kept);
                if (!warmMs || kept.size() != size.pixels)
                    fail(QStringLiteral("plain decode of %1 failed").arg(photo));
                warm.push_back(*warmMs);
            }
        }
        const double nextMs = median(next);
        printFigure("next-picture", size.label, nextMs, "ms");
        printFigure("next-picture-cpu", size.label, median(nextCpu), "ms");
        printFigure("next-picture-cold", size.label, median(cold), "ms");
        printFigure("next-picture-cold-shown-after", size.label, median(coldShown), "ms");
        printFigure("shown-size-decode", size.label, median(shownSize), "ms");
        if (baseline) {
            const double fullMs = median(full);
            printFigure("full-decode", size.label, fullMs, "ms");
            printFigure("full-decode-warm-buffer", size.label, median(warm), "ms");
            if (qstrcmp(size.label, "12MP") == 0) {
                nextAt12 = nextMs;
                fullAt12 = fullMs;
            }
        } else {
            // Whether a program that decodes at full size could show this photo at all.
            const auto ms = fullDecodeMs(photo, size.pixels);
            if (ms)
                printFigure("full-decode", size.label, *ms, "ms");
            else
                std::printf("full-decode/%s: refused\n", size.label);
        }
    }
    printFigure("next-picture-vs-full-decode", "12MP", nextAt12 / fullAt12, "x", 2);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    try {
        run();
    } catch (const Failure& failure) {
        std::fflush(stdout);
        std::fprintf(stderr, "\n!!! BENCHMARK FAILED: %s\n\n", qPrintable(failure.why));
        return 1;
    }
    return 0;
}
