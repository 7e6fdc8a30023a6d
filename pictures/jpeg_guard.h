#pragma once
// A quick look at a JPEG's markers before it is decoded: files that would stall the game
// or swamp its memory are given up on, like any picture that cannot be loaded. The same
// look finds the segments the decoder is never shown (see JpegFacts::cuts).

#include <QByteArrayView>
#include <QList>
#include <QSize>

namespace rules {

// A stretch of a file, in bytes.
struct ByteRange {
    qint64 offset = 0;
    qint64 length = 0;
    friend bool operator==(const ByteRange&, const ByteRange&) = default;
};

// More separate cuts than this is no photo (a real one has a handful); the list stops
// growing here so that it never costs more than a couple of megabytes.
constexpr qsizetype kMaxJpegCuts = 100'000;

struct JpegFacts {
    bool isJpeg = false; // starts with SOI
    bool progressive = false;
    QSize size; // as declared by the frame header
    int scans = 0; // SOS markers before the end of the image
    qint64 headerBytes = 0; // segments before the first scan that the decoder is shown
    bool complete = false; // the end-of-image marker was found: not cut short
    qint64 fileBytes = 0;
    // Whole segments the decoder has no use for, in file order, touching ones joined:
    // comments, and application segments other than JFIF, EXIF, the colour profile and
    // Adobe's colour transform (after the first scan, all of them: the decoder reads them
    // only in the header). Qt's reader keeps comments, EXIF and colour profiles in memory,
    // several times over, so 20 MB of comments would cost 100 MB: cut out, they cost
    // nothing.
    QList<ByteRange> cuts;
    qint64 cutBytes = 0;
    bool tooManyCuts = false; // kMaxJpegCuts reached: `cuts` is not the whole list
};

JpegFacts scanJpeg(QByteArrayView data);

// Limits a picture must keep to be decoded. They bound the work of the picture worker,
// not what a parent may show: every photo up to 100 MP and 60 MB passes, whatever its
// comments. Memory is bounded apart from these, by the decoder's own cap (a progressive
// photo too large for it is refused by the decoder at once). A normal progressive photo
// has about ten scans; the header limit counts only what the decoder is shown (EXIF and
// colour profiles, which Qt's reader copies more than once).
struct JpegLimits {
    int maxScans = 64;
    qint64 maxPixels = 120'000'000;
    qint64 maxFileBytes = 60 * 1024 * 1024;
    qint64 maxHeaderBytes = 8'000'000;
};

// True when the picture may be decoded. Files that are not JPEG (a PNG named .jpg) are
// left to the image reader, which decides by content.
bool jpegAcceptable(const JpegFacts& facts, const JpegLimits& limits = {});

} // namespace rules
