#include "pictures/jpeg_guard.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace rules {

namespace {
bool isStartOfFrame(unsigned char m)
{
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

bool startsWith(QByteArrayView payload, QByteArrayView prefix)
{
    return payload.size() >= prefix.size() && payload.first(prefix.size()) == prefix;
}

// Whether the decoder is shown a comment or application segment. JFIF and Adobe's segment
// decide the colour space, EXIF holds the orientation, APP2 the colour profile; the
// decoder reads them only before the first scan, and keeps nothing else of use.
bool keptMetadata(unsigned char m, QByteArrayView payload, bool inScans)
{
    if (inScans || m == 0xFE)
        return false;
    switch (m) {
    case 0xE0:
    case 0xEE:
        return true;
    case 0xE1:
        return startsWith(payload, QByteArrayView("Exif\0\0", 6));
    case 0xE2:
        return startsWith(payload, QByteArrayView("ICC_PROFILE\0", 12));
    default:
        return false;
    }
}

void addCut(JpegFacts& f, qint64 offset, qint64 length)
{
    f.cutBytes += length;
    if (!f.cuts.isEmpty() && f.cuts.last().offset + f.cuts.last().length == offset) {
        f.cuts.last().length += length;
    } else if (f.cuts.size() < kMaxJpegCuts) {
        f.cuts.append({offset, length});
    } else {
        f.tooManyCuts = true;
    }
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
    qsizetype fillFrom = -1; // where the run of 0xFF bytes before a marker began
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
        if (fillFrom < 0)
            fillFrom = i;
        if (m == 0xFF) { // fill byte
            ++i;
            continue;
        }
        const qsizetype markerFrom = std::exchange(fillFrom, -1);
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
        // A segment claiming more than the file holds is cut at its end (the file is then
        // incomplete: no end-of-image marker follows).
        const qsizetype end = std::min<qsizetype>(n, i + 2 + length);
        if (m == 0xFE || (m >= 0xE0 && m <= 0xEF)) {
            const auto payload
                = QByteArrayView(data.data() + std::min(n, i + 4), data.data() + end);
            if (!keptMetadata(m, payload, inScans)) {
                // Its fill bytes go too, so that nothing of it is left to join what follows.
                addCut(f, markerFrom, end - markerFrom);
                i = end;
                continue;
            }
        }
        if (!inScans)
            f.headerBytes += length + 2;
        if (isStartOfFrame(m) && i + 8 < n && f.size.isEmpty()) {
            f.size = QSize((p[i + 7] << 8) | p[i + 8], (p[i + 5] << 8) | p[i + 6]);
            f.progressive = m == 0xC2 || m == 0xC6 || m == 0xCA || m == 0xCE;
        }
        if (m == 0xDA) {
            ++f.scans;
            inScans = true;
        }
        i += 2 + length;
    }
    return f;
}

bool jpegAcceptable(const JpegFacts& f, const JpegLimits& limits)
{
    if (!f.isJpeg)
        return true;
    const qint64 pixels = qint64(f.size.width()) * f.size.height();
    if (pixels <= 0)
        return false;
    // A file cut short would show a half-grey picture: it counts as one that failed.
    return f.complete && f.scans >= 1 && pixels <= limits.maxPixels
        && f.fileBytes <= limits.maxFileBytes && f.scans <= limits.maxScans
        && f.headerBytes <= limits.maxHeaderBytes && !f.tooManyCuts;
}

} // namespace rules
