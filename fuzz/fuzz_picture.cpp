// The picture path: the JPEG marker scan on the raw bytes, then the whole guarded decode
// at the shown size, exactly as the picture box runs it; and the workshop's thumbnail,
// which may come from the EXIF preview found in the same bytes.

#include "fuzz/fuzz_input.h"
#include "pictures/exif_preview.h"
#include "pictures/jpeg_guard.h"
#include "pictures/picture_decode.h"
#include "pictures/picture_export.h"

#include <QByteArrayView>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto bytes = QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size));
    const rules::JpegFacts facts = rules::scanJpeg(bytes);
    // Declared sides are 16-bit numbers; counts never go below zero.
    if (facts.fileBytes != qint64(size) || facts.scans < 0 || facts.headerBytes < 0
        || (facts.size != QSize() && (facts.size.width() < 0 || facts.size.height() < 0)))
        std::abort();
    // The cuts lie within the file, in order, apart (touching ones are joined) and add up;
    // the decode below reads the file through them.
    qint64 end = -1, cutBytes = 0;
    for (const rules::ByteRange& cut : facts.cuts) {
        if (cut.length <= 0 || cut.offset <= end || cut.offset + cut.length > qint64(size))
            std::abort();
        end = cut.offset + cut.length;
        cutBytes += cut.length;
    }
    if (facts.cuts.size() > rules::kMaxJpegCuts
        || (!facts.tooManyCuts && cutBytes != facts.cutBytes))
        std::abort();
    const bool acceptable = rules::jpegAcceptable(facts);
    // An EXIF preview lies within the file and starts like a JPEG.
    if (const auto preview = rules::findExifPreview(bytes)) {
        if (preview->offset < 4 || preview->length < 4
            || preview->offset + preview->length > qint64(size) || data[preview->offset] != 0xFF
            || data[preview->offset + 1] != 0xD8)
            std::abort();
    }

    // The size of the game's picture box on a small screen.
    const QSize box(330, 250);
    const QString path = fuzz::writeInput(data, size, "obrazek.jpg");
    const DecodedPicture picture = decodePicture(path, box);
    if (!picture.image.isNull()) {
        // A JPEG the guard refuses must never reach the decoder.
        if (facts.isJpeg && !acceptable)
            std::abort();
        // Decoded at the shown size: never bigger than the box, nor than the picture.
        const QSize shown = picture.image.size();
        const QSize upright = picture.uprightSize;
        if (shown.width() > box.width() + 1 || shown.height() > box.height() + 1
            || shown.width() > upright.width() + 1 || shown.height() > upright.height() + 1)
            std::abort();
    }
    // The workshop's thumbnail, from the photo or its preview: never past its side, and
    // never from a JPEG the guard refuses.
    const QImage thumb = workshop::readThumbnailFile(path, 128, nullptr);
    if (!thumb.isNull()
        && (thumb.width() > 128 || thumb.height() > 128 || (facts.isJpeg && !acceptable)))
        std::abort();
    return 0;
}
