#include "game/picture_decode.h"

#include "game/jpeg_guard.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// Looks at the file's markers before any decoder does.
bool passesGuard(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size > rules::JpegLimits {}.maxFileBytes)
        return false;
    const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
    if (!mapped)
        return false;
    const bool acceptable = rules::jpegAcceptable(
        rules::scanJpeg(QByteArrayView(reinterpret_cast<const char*>(mapped), size)));
    file.unmap(const_cast<uchar*>(mapped));
    return acceptable;
}

} // namespace

DecodedPicture decodePicture(const QString& path, QSize box)
{
    // Only ordinary files: a FIFO or a device behind a .jpg name would block the reader.
    if (!QFileInfo(path).isFile())
        return {};
    // libjpeg's own memory cap, read once before its first use: a progressive file that
    // declares a huge size is refused instead of allocating gigabytes.
    static const bool capped = [] {
        if (qEnvironmentVariableIsEmpty("JPEGMEM"))
            qputenv("JPEGMEM", "200M");
        // Pictures are decoded at the size they are shown; nothing bigger is ever needed.
        QImageReader::setAllocationLimit(64);
        return true;
    }();
    Q_UNUSED(capped);
    if (!passesGuard(path))
        return {};

    QImageReader reader(path);
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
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
    DecodedPicture result;
    result.image = reader.read();
    if (!result.image.isNull())
        result.uprightSize = upright;
    return result;
}
