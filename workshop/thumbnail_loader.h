#pragma once
// Decodes the workshop's thumbnails on worker threads, one file per task, in the order
// asked (the first screenful first), below the interface thread's priority. Only QImage
// crosses threads; each request has a generation number and results of an older request
// are dropped, so a folder re-read while thumbnails are still coming never shows a stale
// picture. Each file is decoded once per session: what the session cache holds comes back
// without a decode.
//
// The loader keeps the files still to decode itself and hands the workers only a couple
// each, so that the ones scrolled into view can still be moved ahead of the rest.

#include "threads/workers.h"

#include <QImage>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace workshop {

class ThumbnailLoader : public QObject {
    Q_OBJECT
public:
    static constexpr int kSide = 128;
    // Decodes one file at a long side; runs on a worker.
    using Decoder = std::function<QImage(const QString& path, int side)>;

    // `side`: the long side of the decoded pictures. `threads`: decodes at once (0: one per
    // processor).
    explicit ThumbnailLoader(
        int side = kSide, QObject* parent = nullptr, Decoder decoder = decode, int threads = 0);
    ~ThumbnailLoader() override;

    // Starts decoding `paths`; returns the request's generation number. Every path gets
    // one thumbnailReady (unless a newer request comes first), then requestFinished.
    quint64 request(const QStringList& paths);
    // Decodes those of `paths` that still wait before the other waiting ones, in the order
    // given (the ones on the screen).
    void prefer(const QStringList& paths);
    quint64 generation() const { return m_generation; }
    // Thumbnails of the latest request are still to come.
    bool pending() const { return m_remaining > 0; }

    // Decodes one thumbnail (on whatever thread calls it): upright, long side `side`, JPEG
    // files through the guard against hostile files; up to kSide, from the photo's EXIF
    // preview where it serves (readThumbnailFile). Null when it cannot be read.
    static QImage decode(const QString& path, int side);

signals:
    void thumbnailReady(quint64 generation, const QString& path, const QImage& image);
    void requestFinished(quint64 generation);

private:
    struct Decoded {
        QString key; // the file as it was decoded (ThumbnailCache::keyOf)
        QImage image;
    };
    // Hands waiting files to the workers, up to m_depth at once; files the session cache
    // holds come back without a decode.
    void feed();
    void delivered(quint64 generation, const QString& path, const QImage& image);

    const int m_side;
    const Decoder m_decoder;
    const int m_depth; // files handed to the workers at once: one running and one next each
    quint64 m_generation = 0;
    int m_remaining = 0; // of the latest request
    int m_handed = 0; // of the latest request, handed to the workers and not yet back
    QStringList m_waiting; // of the latest request, not yet handed to the workers
    std::vector<std::shared_ptr<threads::Task>> m_tasks; // of the latest request, to cancel
    threads::Workers m_workers; // last: stops before the members above go
};

} // namespace workshop
