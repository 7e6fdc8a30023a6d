#include "workshop/thumbnail_loader.h"

#include "pictures/picture_decode.h"
#include "pictures/picture_export.h"
#include "workshop/thumbnail_cache.h"

#include <QThread>

namespace workshop {

ThumbnailLoader::ThumbnailLoader(int side, QObject* parent, Decoder decoder, int threads)
    : QObject(parent)
    , m_side(side)
    , m_decoder(std::move(decoder))
    , m_workers(threads > 0 ? threads : QThread::idealThreadCount())
{
    // Before the first decode starts (libjpeg reads its cap from the environment), once.
    static const bool capped = (setDecodeMemoryLimits(), true);
    Q_UNUSED(capped);
}

// Decodes waiting are dropped; one under way is waited for (a thumbnail's decode is short).
ThumbnailLoader::~ThumbnailLoader() = default;

QImage ThumbnailLoader::decode(const QString& path, int side)
{
    return readPictureFile(path, side, nullptr);
}

quint64 ThumbnailLoader::request(const QStringList& paths)
{
    const quint64 generation = ++m_generation;
    for (const auto& task : m_tasks)
        m_workers.cancel(task);
    m_tasks.clear();
    m_remaining = int(paths.size());
    if (paths.isEmpty()) {
        // Told later, as a request with files is.
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == m_generation)
                    emit requestFinished(generation);
            },
            Qt::QueuedConnection);
        return generation;
    }
    const ThumbnailCache& cache = ThumbnailCache::session();
    for (const QString& path : paths) {
        if (const std::optional<QImage> kept = cache.find(path, m_side)) {
            QMetaObject::invokeMethod(
                this,
                [this, generation, path, image = *kept] { delivered(generation, path, image); },
                Qt::QueuedConnection);
            continue;
        }
        m_tasks.push_back(m_workers.run(
            this,
            [decoder = m_decoder, path, side = m_side](
                const std::atomic<bool>&) { return decoder(path, side); },
            [this, generation, path, key = ThumbnailCache::keyOf(path, m_side)](QImage image) {
                ThumbnailCache::session().insert(key, image);
                delivered(generation, path, image);
            }));
    }
    return generation;
}

void ThumbnailLoader::delivered(quint64 generation, const QString& path, const QImage& image)
{
    if (generation != m_generation)
        return;
    emit thumbnailReady(generation, path, image);
    if (--m_remaining == 0) {
        m_tasks.clear();
        emit requestFinished(generation);
    }
}

} // namespace workshop
