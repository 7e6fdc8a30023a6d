/*
 * Reads a JPEG's markers without decoding its pixels, then weighs what was found against limits.
 * scanJpeg steps from segment to segment by their stated lengths and stops at the end marker or
 * where it can go no further, keeping the facts gathered so far. jpegAcceptable relies on that: a
 * JPEG whose end marker was not reached is refused.
 */
#include "game/jpeg_guard.h"

#include <cstring>

namespace rules {

namespace {
bool isStartOfFrame(unsigned char m)
{
    // C4, C8 and CC lie inside the range but do not start a frame: they are Huffman tables, a
    // reserved code and arithmetic coding conditions.
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}
} // namespace

JpegFacts scanJpeg(QByteArrayView data)
{
    JpegFacts f;
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    const qsizetype n = data.size();
    f.fileBytes = n;
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return f;
    f.isJpeg = true;
    qsizetype i = 2;
    bool inScans = false;
    while (i + 1 < n) {
        if (p[i] != 0xFF) {
            // Entropy-coded data, or garbage between segments: jump to the next 0xFF.
            const void* next = std::memchr(p + i, 0xFF, size_t(n - i));
            if (!next)
                break;
            i = static_cast<const unsigned char*>(next) - p;
            continue;
        }
        const unsigned char m = p[i + 1];
        if (m == 0xFF) { // fill byte
            ++i;
            continue;
        }
        if (m == 0x00 || (m >= 0xD0 && m <= 0xD7) || m == 0x01) { // stuffing, restarts
            i += 2;
            continue;
        }
        if (m == 0xD9) { // end of image: whatever follows (phone previews) is not decoded
            f.complete = true;
            break;
        }
        if (i + 3 >= n)
            break;
        const int length = (p[i + 2] << 8) | p[i + 3];
        if (length < 2)
            break;
        // Counts the two marker bytes as well, up to and including the first scan's header,
        // because `inScans` is set only further down.
        if (!inScans)
            f.headerBytes += length + 2;
        if (m == 0xFE)
            f.commentBytes += length - 2;
        // Byte i + 8 is the last one read, and height is stored before width. The first frame with
        // a non-empty size is kept.
        if (isStartOfFrame(m) && i + 8 < n && f.size.isEmpty()) {
            f.size = QSize((p[i + 7] << 8) | p[i + 8], (p[i + 5] << 8) | p[i + 6]);
            f.progressive = m == 0xC2 || m == 0xC6 || m == 0xCA || m == 0xCE;
        }
        if (m == 0xDA) {
            ++f.scans;
            inScans = true;
        }
        // The length covers its own two bytes but not the marker's. After a scan header this lands
        // in the coded data, where the search for 0xFF takes over.
        i += 2 + length;
    }
    return f;
}

bool jpegAcceptable(const JpegFacts& f, const JpegLimits& limits)
{
    // Other formats pass, since these limits measure only JPEG files.
    if (!f.isJpeg)
        return true;
    // Sides can reach 65535, whose square overflows a 32-bit int, so the product is taken in 64
    // bits.
    const qint64 pixels = qint64(f.size.width()) * f.size.height();
    if (pixels <= 0)
        return false;
    // A file cut short would show a half-grey picture: it counts as one that failed.
    return f.complete && f.scans >= 1 && pixels <= limits.maxPixels
        && f.fileBytes <= limits.maxFileBytes && f.scans <= limits.maxScans
        && f.commentBytes <= limits.maxCommentBytes && f.headerBytes <= limits.maxHeaderBytes;
}

} // namespace rules
