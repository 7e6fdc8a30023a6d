#include "pictures/picture_export.h"

#include "pictures/cut_device.h"
#include "pictures/exif_preview.h"
#include "pictures/jpeg_guard.h"
#include "pictures/picture_decode.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <optional>

namespace workshop {

namespace {

// The context this file's texts are translated in.
struct PictureExport {
    Q_DECLARE_TR_FUNCTIONS(PictureExport)
};
// Anything bigger than this is no photo a parent means to add.
constexpr qint64 kMaxPictureFileBytes = 100'000'000;
} // namespace

QSize savedPictureSize(QSize upright, int maxLongSide)
{
    if (upright.isEmpty())
        return {};
    const int longSide = std::max(upright.width(), upright.height());
    if (longSide <= maxLongSide)
        return upright;
    const double f = double(maxLongSide) / longSide;
    return QSize(std::max(1, int(std::lround(upright.width() * f))),
        std::max(1, int(std::lround(upright.height() * f))));
}

namespace {

// The photo's EXIF preview decoded upright at the size the photo's own thumbnail would
// have, or null when there is none fit to stand in for it (the photo is then decoded).
QImage previewThumbnail(const QByteArray& bytes, const rules::JpegFacts& facts, int side)
{
    const std::optional<rules::ByteRange> at = rules::findExifPreview(bytes);
    if (!at)
        return {};
    const QByteArray preview = bytes.sliced(at->offset, at->length);
    const rules::JpegFacts previewFacts = rules::scanJpeg(preview);
    if (!rules::previewServes(previewFacts, facts.size, side))
        return {};
    // The orientation as the JPEG reader reads it from the photo, so that the thumbnail
    // turns exactly as the photo decoded whole would; only the header is read.
    QBuffer photo;
    photo.setData(bytes);
    photo.open(QIODevice::ReadOnly);
    CutDevice photoDevice(&photo, facts.cuts);
    if (!photoDevice.open(QIODevice::ReadOnly))
        return {};
    QImageReader photoReader(&photoDevice, "jpeg");
    photoReader.setAutoDetectImageFormat(false);
    const QImageIOHandler::Transformations turn = photoReader.transformation();
    const bool swaps = turn.testFlag(QImageIOHandler::TransformationRotate90);
    const QSize stored = savedPictureSize(swaps ? facts.size.transposed() : facts.size, side);
    const QSize target = swaps ? stored.transposed() : stored;

    const DecodeLane lane
        = decodeLane(decodeParts(true, previewFacts.progressive, previewFacts.size));
    QBuffer buffer;
    buffer.setData(preview);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(false); // the photo's orientation, not the preview's, applies
    reader.setScaledSize(target);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // As Qt turns a decoded photo: mirror and flip first, then a quarter turn clockwise.
    image = std::move(image).mirrored(turn.testFlag(QImageIOHandler::TransformationMirror),
        turn.testFlag(QImageIOHandler::TransformationFlip));
    if (swaps)
        image = image.transformed(QTransform().rotate(90));
    return image;
}

QImage readPicture(const QString& path, int maxLongSide, bool preview, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return QImage();
    };
    const QString unreadable
        = PictureExport::tr("Nie mogę odczytać tego obrazka. Wybierz inny plik "
                            "(JPEG, PNG, WebP, GIF lub BMP).");
    // Only ordinary files: a FIFO behind a picture's name would block the reader for ever.
    const QFileInfo info(path);
    if (!info.isFile())
        return fail(PictureExport::tr("To nie jest plik z obrazkiem."));
    if (info.size() > kMaxPictureFileBytes)
        return fail(PictureExport::tr("Ten plik jest zbyt duży, żeby mógł być obrazkiem."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(PictureExport::tr("Nie mogę otworzyć tego pliku (brak uprawnień?)."));
    const QByteArray bytes = file.readAll();
    const rules::JpegFacts facts = rules::scanJpeg(bytes);
    if (facts.isJpeg && !rules::jpegAcceptable(facts))
        return fail(PictureExport::tr("Ten obrazek JPEG jest uszkodzony albo zbyt duży."));
    if (preview && facts.isJpeg) {
        QImage small = previewThumbnail(bytes, facts, maxLongSide);
        if (!small.isNull())
            return small;
    }

    // Read as the game reads it: without the comments and metadata it has no use for,
    // which Qt's reader would otherwise keep in memory several times over.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CutDevice device(&buffer, facts.cuts);
    if (!device.open(QIODevice::ReadOnly))
        return fail(unreadable);
    // A thumbnail of a phone photo takes part of the decoders' memory: two decode at once.
    const DecodeLane lane = decodeLane(decodeParts(facts.isJpeg, facts.progressive, facts.size));
    QImageReader reader(&device);
    reader.setAutoTransform(true);
    if (facts.isJpeg) {
        // Straight to the JPEG reader: asking every image plugin on the machine whether it
        // knows the file would first load them all, on the first thumbnail's time.
        reader.setFormat("jpeg");
        reader.setAutoDetectImageFormat(false);
    }
    const QSize stored = reader.size();
    if (stored.isValid() && !stored.isEmpty()) {
        // EXIF rotation is applied after scaling: fit the upright size, scale the stored one.
        const bool swaps
            = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
        const QSize upright = swaps ? stored.transposed() : stored;
        const QSize target = savedPictureSize(upright, maxLongSide);
        if (target != upright)
            reader.setScaledSize(swaps ? target.transposed() : target);
    }
    QImage image = reader.read();
    if (image.isNull())
        return fail(unreadable);
    // Readers that cannot scale while decoding (GIF, BMP) hand back the full size.
    const QSize want = savedPictureSize(image.size(), maxLongSide);
    if (want != image.size())
        image = image.scaled(want, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

QImage readPictureFile(const QString& path, int maxLongSide, QString* error)
{
    return readPicture(path, maxLongSide, false, error);
}

QImage readThumbnailFile(const QString& path, int side, QString* error)
{
    return readPicture(path, side, true, error);
}

QByteArray savedJpeg(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const QSize size = savedPictureSize(picture.size());
    // A fresh image carries no text keys from the source; transparent parts become white.
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::white);
    {
        QPainter p(&out);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), size), picture);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kSavedQuality);
    if (!writer.write(out))
        return {};
    return bytes;
}

QString pictureFileFilter()
{
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    QStringList patterns;
    const auto offer = [&](const char* format, std::initializer_list<const char*> exts) {
        if (!formats.contains(QByteArray(format)))
            return;
        for (const char* e : exts)
            patterns << QStringLiteral("*.") + QLatin1String(e)
                     << QStringLiteral("*.") + QString::fromLatin1(e).toUpper();
    };
    offer("jpeg", {"jpg", "jpeg", "jpe"});
    offer("png", {"png"});
    offer("webp", {"webp"});
    offer("gif", {"gif"});
    offer("bmp", {"bmp"});
    offer("heic", {"heic", "heif"});
    offer("heif", {"heic", "heif"});
    offer("avif", {"avif"});
    offer("tiff", {"tif", "tiff"});
    patterns.removeDuplicates();
    return PictureExport::tr("Obrazki (%1);;Wszystkie pliki (*)")
        .arg(patterns.join(QLatin1Char(' ')));
}

} // namespace workshop
