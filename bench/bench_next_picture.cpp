// How long "next picture" takes when the folder holds phone photos, against a plain
// full-size decode of the same file. Prints "name: value unit" lines, medians of
// repeated runs; exits non-zero when a picture fails to show, since the timings would
// then measure nothing.

#include "game/u_operacje.h"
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
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

struct Size {
    const char* label;
    QSize pixels;
    int runs;   // the largest file is slow enough that fewer runs still give a stable median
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
    throw Failure{why};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void printFigure(const char* name, const char* label, double value, const char* unit,
                 int decimals = 1)
{
    std::printf("%s/%s: %.*f %s\n", name, label, decimals, value, unit);
    std::fflush(stdout);
}

// Small and fast: the 48 MP picture needs well over a hundred million draws.
struct SplitMix64 {
    std::uint64_t state;
    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
};

// A picture that costs the decoder what a phone photo does: broad gradients and soft
// shapes for the low frequencies, a grain of detail that survives quantisation, and a
// little sensor noise. A flat colour would decode unrealistically fast, because the
// entropy-coded data, not the pixel count alone, sets the work.
QImage photoLike(QSize size, std::uint64_t seed)
{
    QImage img(size, QImage::Format_RGB32);
    SplitMix64 rng{seed};
    const int w = size.width(), h = size.height();
    // The texture is coarse in absolute pixels, as real detail is, so it is drawn on a
    // fixed cell grid and interpolated; larger pictures simply have more of it.
    constexpr int kCell = 6;
    const int cw = w / kCell + 2, ch = h / kCell + 2;
    std::vector<float> cells(size_t(cw) * ch);
    for (float& c : cells)
        c = float(rng.next() >> 40) / float(1 << 24) - 0.5f;
    constexpr double kTau = 6.283185307179586;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const double v = double(y) / h;
        const int cy = y / kCell;
        const float fy = float(y % kCell) / kCell;
        for (int x = 0; x < w; ++x) {
            const double u = double(x) / w;
            const int cx = x / kCell;
            const float fx = float(x % kCell) / kCell;
            const float* c0 = &cells[size_t(cy) * cw + cx];
            const float* c1 = c0 + cw;
            const float tex = (c0[0] * (1 - fx) + c0[1] * fx) * (1 - fy)
                              + (c1[0] * (1 - fx) + c1[1] * fx) * fy;
            const std::uint64_t r = rng.next();
            // Luma noise shared by the channels, with a touch of colour noise.
            const double grain = double(int(r & 0xFF) - 128) / 128.0;
            const double chromaR = double(int((r >> 8) & 0xFF) - 128) / 128.0;
            const double chromaB = double(int((r >> 16) & 0xFF) - 128) / 128.0;
            const double sky = 0.5 + 0.5 * std::sin(kTau * (0.7 * u + 0.3 * v) + 0.4);
            const double hill = 0.5 + 0.5 * std::cos(kTau * (1.9 * v - 0.6 * u));
            const double blob = std::exp(-((u - 0.6) * (u - 0.6) + (v - 0.45) * (v - 0.45)) * 18);
            const double detail = 60.0 * tex + 12.0 * grain;
            const double red = 40 + 120 * sky + 60 * blob + detail + 3.0 * chromaR;
            const double green = 60 + 90 * hill + 40 * sky * (1 - blob) + detail;
            const double blue = 50 + 150 * (1 - v) * sky + 30 * hill + detail + 3.0 * chromaB;
            const auto clamp = [](double c) { return std::clamp(int(std::lround(c)), 0, 255); };
            line[x] = qRgb(clamp(red), clamp(green), clamp(blue));
        }
    }
    return img;
}

// What the start of the file says about how it was coded: the frame type and the
// sampling factors of its components.
struct JpegLayout {
    bool baseline = false;
    QList<QPair<int, int>> sampling;   // (horizontal, vertical) per component
};

std::optional<JpegLayout> jpegLayout(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = f.read(1 << 20);
    const auto byte = [&](qsizetype i) { return quint8(head.at(i)); };
    qsizetype i = 2;   // past SOI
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
    const QList<QPair<int, int>> phone{{2, 2}, {1, 1}, {1, 1}};
    if (!layout || !layout->baseline || layout->sampling != phone)
        fail(QStringLiteral("%1 is not a baseline 4:2:0 JPEG").arg(path));
}

double elapsedMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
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
        fail(QStringLiteral("full decode of %1 gave %2x%3").arg(path)
                 .arg(image.width()).arg(image.height()));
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
    const PictureBox* box = FOperacje->Image1;
    const QImage& shown = box->shownImage();
    if (shown.isNull() || box->pictureSize() != expected)
        fail(QStringLiteral("the %1 picture does not show (picture size %2x%3, shown %4x%5)")
                 .arg(QLatin1String(label))
                 .arg(box->pictureSize().width()).arg(box->pictureSize().height())
                 .arg(shown.width()).arg(shown.height()));
    if (shown.cacheKey() == previousKey)
        fail(QStringLiteral("the %1 picture was not reloaded by the next-picture step")
                 .arg(QLatin1String(label)));
}

void run()
{
    QTemporaryDir photos;
    if (!photos.isValid())
        fail(QStringLiteral("no temporary folder"));

    double nextAt12 = 0, fullAt12 = 0;
    for (const Size& size : kSizes) {
        const QString photo = photos.filePath(QString::fromLatin1(size.label) + QStringLiteral(".jpg"));
        writePhoto(photo, size.pixels);
        printFigure("jpeg-file", size.label, double(QFileInfo(photo).size()) / 1e6, "MB");

        // The picture alone in the default picture folder, as a parent would copy it.
        fixtures::Workspace workspace;
        if (!QFile::copy(photo, workspace.zasoby() + QStringLiteral("/kot.jpg")))
            fail(QStringLiteral("cannot copy the picture into the workspace"));
        fixtures::Game game;
        QCoreApplication::processEvents();
        checkShown(size.label, size.pixels, 0);
        // Repeat mode: the single picture comes again on every step, and is reloaded.
        FParametry->CBNoRepeat->setChecked(false);

        const bool baseline = hasBaseline(size);
        std::vector<double> next, full, warm;
        QImage kept;
        if (baseline && !warmDecodeMs(photo, kept))
            fail(QStringLiteral("plain decode of %1 failed").arg(photo));
        for (int run = 0; run < size.runs; ++run) {
            const qint64 before = FOperacje->Image1->shownImage().cacheKey();
            next.push_back(elapsedMs([] { FOperacje->BitBtnDalejClick(); }));
            checkShown(size.label, size.pixels, before);
            // Repaints and timers run between steps, as they would between a child's clicks.
            QCoreApplication::processEvents();
            // Alternating with the game's step lets both see the same machine load.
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
