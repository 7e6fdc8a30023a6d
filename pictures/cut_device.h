#pragma once
// A read-only view of another device with stretches of it left out: the picture decoders
// read a JPEG through it with the segments they have no use for cut away (see
// rules::JpegFacts::cuts), so those never reach the decoder's memory. Positions, seeks and
// the size are those of the view; reads go to the matching places of the source.

#include "pictures/jpeg_guard.h"

#include <QIODevice>

#include <atomic>
#include <vector>

class CutDevice final : public QIODevice {
public:
    // `source` is open for reading and outlives the view; `cuts` are in order and do not
    // overlap (a cut past the source's end is ignored). Once `cancelled` is set, every
    // read fails: a decoder then runs out of data and ends within one buffer.
    CutDevice(QIODevice* source, const QList<rules::ByteRange>& cuts,
        const std::atomic<bool>* cancelled = nullptr);
    bool open(OpenMode mode) override;
    qint64 size() const override { return m_size; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // A kept stretch: where it starts in the view and in the source; it runs up to the
    // next one's start in the view (the last one to the view's end).
    struct Piece {
        qint64 viewAt;
        qint64 sourceAt;
    };
    QIODevice* m_source;
    const std::atomic<bool>* m_cancelled;
    std::vector<Piece> m_pieces;
    qint64 m_size = 0;
};
