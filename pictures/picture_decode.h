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

// One decode at a time in the whole process (the game's pictures, the workshop's thumbnails
// and imports): the decoder's memory cap holds for each decode, so two at once could take
// the program past the bound the cap is set for. Held while a reader reads.
std::unique_lock<std::mutex> decodeLane();

// The decoders' own memory caps, set once before the first decode starts (libjpeg reads
// its cap from the environment, which must not change while another thread reads it).
void setDecodeMemoryLimits();
