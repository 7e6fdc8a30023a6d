#pragma once
// The workshop's thumbnails, kept for the rest of the session: opening the workshop again on
// the same folder decodes nothing. A thumbnail belongs to its file as it was: another size,
// modification time or change time (a file replaced, rewritten or renamed over) makes it
// decode again. Interface thread only, but for keyOf.

#include <QCache>
#include <QImage>
#include <QString>

#include <optional>

namespace workshop {

class ThumbnailCache {
public:
    // The session's own.
    static ThumbnailCache& session();

    explicit ThumbnailCache(qint64 maxBytes = kMaxBytes);

    // The file `path` as it is now, with the long side `side`; empty for no regular file.
    // Safe on any thread.
    static QString keyOf(const QString& path, int side);

    // The thumbnail of `path` at long side `side`, if the file has not changed since it was
    // kept. A null image is kept too: a file that cannot be read is not tried again.
    std::optional<QImage> find(const QString& path, int side) const;
    // `key`: the file's key taken before it was decoded, so that a file changed meanwhile
    // is not taken for the one decoded.
    void insert(const QString& key, const QImage& image);

    // 300 thumbnails of 128 pixels take about 15 MB; the least used go first beyond this.
    static constexpr qint64 kMaxBytes = 48 * 1024 * 1024;

private:
    mutable QCache<QString, QImage> m_images; // cost in kilobytes
};

} // namespace workshop
