#pragma once
// A quick look at a JPEG's markers before it is decoded: files that would stall the game
// or swamp its memory are given up on, like any picture that cannot be loaded.

#include <QByteArrayView>
#include <QSize>

namespace rules {

struct JpegFacts {
    bool isJpeg = false; // starts with SOI
    bool progressive = false;
    QSize size; // as declared by the frame header
    int scans = 0; // SOS markers before the end of the image
    qint64 commentBytes = 0; // COM segments
    qint64 headerBytes = 0; // all segments before the first scan
    bool complete = false; // the end-of-image marker was found: not cut short
    qint64 fileBytes = 0;
};

JpegFacts scanJpeg(QByteArrayView data);

// Limits a picture must keep to be decoded. They bound the work of the picture worker,
// not what a parent may show: every photo up to 100 MP and 60 MB passes. Memory is bounded
// apart from these, by the decoder's own cap (a progressive photo too large for it is
// refused by the decoder at once). A normal progressive photo has about ten scans; a
// phone photo a few kilobytes of comments.
struct JpegLimits {
    int maxScans = 64;
    qint64 maxPixels = 120'000'000;
    qint64 maxFileBytes = 60 * 1024 * 1024;
    qint64 maxCommentBytes = 1'000'000;
    qint64 maxHeaderBytes = 8'000'000;
};

// True when the picture may be decoded. Files that are not JPEG (a PNG named .jpg) are
// left to the image reader, which decides by content.
bool jpegAcceptable(const JpegFacts& facts, const JpegLimits& limits = {});

} // namespace rules
