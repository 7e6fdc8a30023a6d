/*
 * Turns a list of cuts into the stretches kept between them and serves reads from those. The
 * constructor lays the pieces end to end, sorted by view position, and readData finds the right
 * one by binary search, crossing from piece to piece until the request is filled.
 */
#include "pictures/cut_device.h"

#include <algorithm>

CutDevice::CutDevice(
    QIODevice* source, const QList<rules::ByteRange>& cuts, const std::atomic<bool>* cancelled)
    : m_source(source)
    , m_cancelled(cancelled)
{
    const qint64 sourceSize = source->size();
    m_pieces.reserve(size_t(cuts.size()) + 1);
    qint64 at = 0; // in the source: the end of the last cut
    for (const rules::ByteRange& cut : cuts) {
        // Clamping keeps `at` from moving back and drops cuts beyond the end. With 100 source
        // bytes and a cut of 10 at offset 10, the pieces are {0, 0} and {10, 20}, and m_size is
        // 90.
        const qint64 begin = std::clamp<qint64>(cut.offset, at, sourceSize);
        if (begin > at) {
            m_pieces.push_back({m_size, at});
            m_size += begin - at;
        }
        at = std::clamp<qint64>(cut.offset + std::max<qint64>(cut.length, 0), at, sourceSize);
    }
    if (sourceSize > at) {
        m_pieces.push_back({m_size, at});
        m_size += sourceSize - at;
    }
}

bool CutDevice::open(OpenMode mode)
{
    if (mode.testAnyFlags(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Truncate))
        return false;
    return m_source->isReadable() && QIODevice::open(mode | QIODevice::Unbuffered);
}

qint64 CutDevice::readData(char* data, qint64 maxSize)
{
    if (m_cancelled && m_cancelled->load(std::memory_order_relaxed))
        return -1;
    qint64 at = pos();
    qint64 done = 0;
    while (done < maxSize && at < m_size) {
        // The last piece that starts at or before `at`; the first one starts at 0.
        const auto next = std::upper_bound(m_pieces.begin(), m_pieces.end(), at,
            [](qint64 p, const Piece& piece) { return p < piece.viewAt; });
        const Piece& piece = *(next - 1);
        const qint64 pieceEnd = next == m_pieces.end() ? m_size : next->viewAt;
        const qint64 want = std::min(maxSize - done, pieceEnd - at);
        // With those pieces, view position 12 gives 20 + (12 - 10) = 22.
        const qint64 from = piece.sourceAt + (at - piece.viewAt);
        // Bytes already copied are returned before a failure is reported.
        if (m_source->pos() != from && !m_source->seek(from))
            return done > 0 ? done : -1;
        const qint64 got = m_source->read(data + done, want);
        if (got < 0)
            return done > 0 ? done : -1;
        done += got;
        at += got;
        if (got < want) // the source is shorter than it was when its cuts were found
            break;
    }
    return done;
}
