#include "pictures/picture_decode.h"

#include "pictures/cut_device.h"
#include "pictures/jpeg_guard.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <condition_variable>
#include <utility>

namespace {

// libjpeg's memory cap (JPEGMEM), set by setDecodeMemoryLimits.
constexpr qint64 kDecoderCapBytes = 250ll * 1024 * 1024;

enum class Guard { Refused, Jpeg, Other };

// The guard reads the markers of the whole file; the mapping is gone again before the
// decode starts, so the file and the decoder's buffers never count together. What it
// keeps is the list of segments to cut, a few bytes for a real photo.
Guard passesGuard(QFile& file, QList<rules::ByteRange>* cuts)
{
    const qint64 size = file.size();
    if (size <= 0 || size > rules::JpegLimits {}.maxFileBytes)
        return Guard::Refused;
    const uchar* mapped = file.map(0, size);
    if (!mapped)
        return Guard::Refused;
    rules::JpegFacts facts
        = rules::scanJpeg(QByteArrayView(reinterpret_cast<const char*>(mapped), size));
    file.unmap(const_cast<uchar*>(mapped));
    if (!rules::jpegAcceptable(facts))
        return Guard::Refused;
    *cuts = std::move(facts.cuts);
    return facts.isJpeg ? Guard::Jpeg : Guard::Other;
}

} // namespace

void setDecodeMemoryLimits()
{
    // libjpeg holds every coefficient of a progressive picture (two bytes a sample), and
    // has no disk to spill to: beyond its cap it refuses the file at once. The cap is what
    // keeps the whole program under 300 MB (about 45 MB without a picture): an 81 MP
    // progressive photo (4:2:0, 243 MB of coefficients) decodes at a peak of 281 MB.
    if (qEnvironmentVariableIsEmpty("JPEGMEM"))
        qputenv("JPEGMEM", QByteArray::number(kDecoderCapBytes / (1024 * 1024)) + "M");
    // Pictures are decoded at the size they are shown; a decoder that cannot scale
    // (a PNG named .jpg) may still need the full picture, but no more than this.
    QImageReader::setAllocationLimit(64);
}

namespace {

struct Lanes {
    std::mutex mutex;
    std::condition_variable changed;
    int free = kDecodeParts;
    quint64 nextTicket = 0;
    quint64 serving = 0; // the ticket whose turn it is to take its parts
};

// Never destroyed: a worker may still give its share back while the process exits.
Lanes& lanes()
{
    static auto* l = new Lanes;
    return *l;
}

} // namespace

DecodeLane::DecodeLane(int parts)
    : m_parts(parts)
{ }

DecodeLane::DecodeLane(DecodeLane&& other) noexcept
    : m_parts(std::exchange(other.m_parts, 0))
{ }

DecodeLane::~DecodeLane()
{
    if (m_parts == 0)
        return;
    Lanes& l = lanes();
    {
        std::lock_guard lock(l.mutex);
        l.free += m_parts;
    }
    l.changed.notify_all();
}

DecodeLane decodeLane(int parts)
{
    parts = std::clamp(parts, 1, kDecodeParts);
    Lanes& l = lanes();
    std::unique_lock lock(l.mutex);
    const quint64 ticket = l.nextTicket++;
    l.changed.wait(lock, [&] { return l.serving == ticket && l.free >= parts; });
    ++l.serving;
    l.free -= parts;
    lock.unlock();
    l.changed.notify_all(); // the next in line may fit beside this one
    return DecodeLane(parts);
}

int decodeParts(bool isJpeg, bool progressive, QSize size)
{
    if (!isJpeg || size.isEmpty())
        return kDecodeParts;
    if (!progressive)
        return 1;
    // Three full-size components at most (4:4:4), two bytes each.
    const qint64 bytes = qint64(size.width()) * size.height() * 3 * 2;
    const qint64 part = kDecoderCapBytes / kDecodeParts;
    return int(std::clamp<qint64>((bytes + part - 1) / part, 1, kDecodeParts));
}

DecodedPicture decodePicture(const QString& path, QSize box, const std::atomic<bool>& cancelled)
{
    // Only ordinary files: a FIFO or a device behind a .jpg name would block the reader.
    if (!QFileInfo(path).isFile())
        return {};
    // The file the guard looked at is the one decoded, even if another takes its name.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<rules::ByteRange> cuts;
    const Guard guard = passesGuard(file, &cuts);
    if (guard == Guard::Refused || cancelled.load())
        return {};
    // The decoder reads the file without the segments it has no use for, and runs out of
    // data as soon as the request is cancelled.
    CutDevice device(&file, cuts, &cancelled);
    if (!device.open(QIODevice::ReadOnly))
        return {};
    const DecodeLane lane = decodeLane();
    if (cancelled.load())
        return {};
    QImageReader reader(&device);
    reader.setAutoTransform(true);
    if (guard == Guard::Jpeg) {
        // Known to be a JPEG: straight to its reader, without first loading every other
        // image plugin on the machine to ask each whether it knows the file.
        reader.setFormat("jpeg");
        reader.setAutoDetectImageFormat(false);
    } else {
        reader.setDecideFormatFromContent(true);
    }
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty())
        return {};
    // EXIF rotation is applied after scaling, so fit the upright size and scale the
    // stored one; decoding at the shown size lets the JPEG decoder skip most of the work.
    const bool swaps = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize upright = swaps ? stored.transposed() : stored;
    QSize target
        = upright.scaled(box.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio).boundedTo(upright);
    if (target.isEmpty())
        target = QSize(1, 1);
    reader.setScaledSize(swaps ? target.transposed() : target);
    QImage image = reader.read();
    if (image.isNull() || cancelled.load())
        return {};
    return {std::move(image), upright};
}

DecodedPicture decodePicture(const QString& path, QSize box)
{
    static const bool capped = (setDecodeMemoryLimits(), true);
    Q_UNUSED(capped);
    static const std::atomic<bool> never {false};
    return decodePicture(path, box, never);
}
