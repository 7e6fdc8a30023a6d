#pragma once
// Decoding a picture file at the size it is shown, behind the hostile-file guard. Safe to
// run on any thread: only a path and sizes go in, only a QImage comes out.

#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>

struct DecodedPicture {
    QImage image;     // null when the file was refused, failed or the decode was cancelled
    QSize upright;    // the picture's own size, upright
    bool ok() const { return !image.isNull(); }
};

// `box` is the shown size in device pixels. Setting `cancelled` makes a decode in progress
// run out of data and end early; its result is then null.
DecodedPicture decodePicture(const QString& path, QSize box, const std::atomic<bool>& cancelled);

// The decoders' own memory caps, set once before the first decode starts (libjpeg reads
// its cap from the environment, which must not change while another thread reads it).
void setDecodeMemoryLimits();
