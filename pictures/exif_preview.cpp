#include "pictures/exif_preview.h"

#include <algorithm>
#include <cmath>

namespace rules {

namespace {

// The TIFF structure inside the EXIF segment; every read is checked against its end.
class Tiff {
public:
    explicit Tiff(QByteArrayView bytes)
        : m_p(reinterpret_cast<const unsigned char*>(bytes.data()))
        , m_n(bytes.size())
    { }
    bool has(qint64 at, qint64 count) const { return at >= 0 && count >= 0 && at + count <= m_n; }
    quint32 u16(qint64 at) const
    {
        return m_big ? (m_p[at] << 8) | m_p[at + 1] : m_p[at] | (m_p[at + 1] << 8);
    }
    quint32 u32(qint64 at) const
    {
        return m_big ? (u16(at) << 16) | u16(at + 2) : u16(at) | (u16(at + 2) << 16);
    }
    bool readHeader()
    {
        if (!has(0, 8) || m_p[0] != m_p[1] || (m_p[0] != 'I' && m_p[0] != 'M'))
            return false;
        m_big = m_p[0] == 'M';
        return u16(2) == 42;
    }

private:
    const unsigned char* m_p;
    qint64 m_n;
    bool m_big = false;
};

constexpr quint32 kCompression = 0x0103;
constexpr quint32 kPreviewOffset = 0x0201;
constexpr quint32 kPreviewLength = 0x0202;
constexpr quint32 kJpegCompression = 6;

// A directory's entries and the offset of the next, or false when they overrun the block.
// The count is a 16-bit number and each entry must lie within the block (under 64 KB), so
// an absurd count is refused here rather than walked.
bool directoryFits(const Tiff& t, qint64 at)
{
    return t.has(at, 2) && t.has(at + 2, qint64(t.u16(at)) * 12 + 4);
}

// A SHORT or LONG value held in the entry itself (count 1).
std::optional<quint32> entryValue(const Tiff& t, qint64 entry)
{
    if (t.u32(entry + 4) != 1)
        return std::nullopt;
    switch (t.u16(entry + 2)) {
    case 3:
        return t.u16(entry + 8);
    case 4:
        return t.u32(entry + 8);
    default:
        return std::nullopt;
    }
}

std::optional<ByteRange> previewIn(QByteArrayView tiffBytes)
{
    Tiff t(tiffBytes);
    if (!t.readHeader())
        return std::nullopt;
    const qint64 ifd0 = t.u32(4);
    if (!directoryFits(t, ifd0))
        return std::nullopt;
    const qint64 ifd1 = t.u32(ifd0 + 2 + qint64(t.u16(ifd0)) * 12);
    // Only IFD0 and IFD1 are visited, so a chain pointing back costs nothing; one pointing
    // at itself is broken all the same.
    if (ifd1 == 0 || ifd1 == ifd0 || !directoryFits(t, ifd1))
        return std::nullopt;
    std::optional<quint32> offset, length;
    for (qint64 k = 0, count = t.u16(ifd1); k < count; ++k) {
        const qint64 entry = ifd1 + 2 + k * 12;
        const quint32 tag = t.u16(entry);
        if (tag == kCompression && entryValue(t, entry) != kJpegCompression)
            return std::nullopt; // an uncompressed TIFF preview
        if (tag == kPreviewOffset)
            offset = entryValue(t, entry);
        else if (tag == kPreviewLength)
            length = entryValue(t, entry);
    }
    if (!offset || !length || *length < 4 || !t.has(*offset, *length))
        return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(tiffBytes.data()) + *offset;
    if (p[0] != 0xFF || p[1] != 0xD8)
        return std::nullopt;
    return ByteRange {qint64(*offset), qint64(*length)};
}

} // namespace

std::optional<ByteRange> findExifPreview(QByteArrayView jpeg)
{
    const auto* p = reinterpret_cast<const unsigned char*>(jpeg.data());
    const qsizetype n = jpeg.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return std::nullopt;
    // The header's segments, up to the first scan; each step moves on by at least 2 bytes.
    qsizetype i = 2;
    while (i + 4 <= n && p[i] == 0xFF) {
        const unsigned char m = p[i + 1];
        if (m == 0xFF) { // fill byte
            ++i;
            continue;
        }
        if (m == 0xDA || m == 0xD9)
            return std::nullopt;
        const qsizetype length = (p[i + 2] << 8) | p[i + 3];
        if (length < 2 || i + 2 + length > n)
            return std::nullopt;
        const QByteArrayView payload(jpeg.data() + i + 4, length - 2);
        if (m == 0xE1 && payload.startsWith(QByteArrayView("Exif\0\0", 6))) {
            // The first EXIF segment is the one the decoder reads the orientation from.
            const qsizetype tiffAt = i + 4 + 6;
            const std::optional<ByteRange> inTiff = previewIn(payload.sliced(6));
            if (!inTiff)
                return std::nullopt;
            return ByteRange {tiffAt + inTiff->offset, inTiff->length};
        }
        i += 2 + length;
    }
    return std::nullopt;
}

bool previewServes(const JpegFacts& preview, QSize photo, int side)
{
    if (!preview.isJpeg || !jpegAcceptable(preview) || photo.isEmpty() || side <= 0)
        return false;
    const QSize s = preview.size;
    const int longSide = std::max(s.width(), s.height());
    if (longSide < side || longSide > kMaxPreviewSide)
        return false;
    const double photoShape = double(photo.width()) / photo.height();
    const double previewShape = double(s.width()) / s.height();
    return std::abs(previewShape / photoShape - 1.0) <= 0.02;
}

} // namespace rules
