#pragma once
// Decodes the workshop's thumbnails on worker threads. Only QImage crosses threads; each
// request has a generation number and results of an older request are dropped, so a
// folder re-read while thumbnails are still coming never shows a stale picture.

#include <QImage>
#include <QObject>
#include <QStringList>

template <typename T> class QFutureWatcher;

namespace workshop {

class ThumbnailLoader : public QObject {
    Q_OBJECT
public:
    static constexpr int kSide = 128;

    // `side`: the long side of the decoded pictures.
    explicit ThumbnailLoader(int side = kSide, QObject* parent = nullptr);
    ~ThumbnailLoader() override;

    // Starts decoding `paths`; returns the request's generation number.
    quint64 request(const QStringList& paths);
    quint64 generation() const { return m_generation; }

    // Decodes one thumbnail (on whatever thread calls it): upright, long side `side`, JPEG
    // files through the guard against hostile files. Null when it cannot be read.
    static QImage decode(const QString& path, int side);

signals:
    void thumbnailReady(quint64 generation, const QString& path, const QImage& image);
    void requestFinished(quint64 generation);

private:
    int m_side;
    quint64 m_generation = 0;
    QFutureWatcher<QImage>* m_watcher = nullptr;
};

} // namespace workshop
