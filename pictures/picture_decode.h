#pragma once
// Decoding a picture file at the size it is shown, behind the hostile-file guard. No widget
// is needed and it is safe on any thread: only a path and sizes go in, only a QImage comes
// out, so the picture worker and the fuzz targets run exactly the same code.

#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <mutex>

struct DecodedPicture {
    QImage image; // null when the file was refused, failed or the decode was cancelled
    QSize uprightSize; // the picture's own size in pixels, EXIF rotation applied
    bool ok() const { return !image.isNull(); }
};

// `box` is the shown size in device pixels. Setting `cancelled` makes a decode in progress
// run out of data and end early; its result is then null.
DecodedPicture decodePicture(const QString& path, QSize box, const std::atomic<bool>& cancelled);
// The same, never cancelled; the decoders' memory caps are set first.
DecodedPicture decodePicture(const QString& path, QSize box);

// The decoders' memory, shared by every decode in the process (the game's pictures, the
// workshop's thumbnails and imports) in kDecodeParts parts: a decode holds its share while
// its reader reads, so that decodes running at once never take the program past the bound
// the decoders' cap is set for. Shares are granted first come, first served: a decode that
// needs the whole is never passed over by a stream of small ones.
constexpr int kDecodeParts = 4;

class DecodeLane {
public:
    DecodeLane(DecodeLane&& other) noexcept;
    DecodeLane& operator=(DecodeLane&&) = delete;
    ~DecodeLane();

private:
    friend DecodeLane decodeLane(int parts);
    explicit DecodeLane(int parts);
    int m_parts;
};

// Waits for `parts` of the decoders' memory (the whole by default) and holds them.
DecodeLane decodeLane(int parts = kDecodeParts);

// The parts a JPEG decode may take at most: a progressive one keeps every coefficient of
// the picture (two bytes a sample, whatever the size it is shown at); a baseline one
// decodes a few rows at a time. Anything else (not a JPEG, size unknown) takes the whole.
int decodeParts(bool isJpeg, bool progressive, QSize size);

// The decoders' own memory caps, set once before the first decode starts (libjpeg reads
// its cap from the environment, which must not change while another thread reads it).
void setDecodeMemoryLimits();
