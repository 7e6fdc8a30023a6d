#include "workshop/thumbnail_loader.h"

#include "pictures/picture_decode.h"
#include "pictures/picture_export.h"
#include "workshop/thumbnail_cache.h"

#include <QThread>

#include <algorithm>

namespace workshop {

namespace {

int threadsOf(int asked)
{
    return asked > 0 ? asked : std::max(1, QThread::idealThreadCount());
}

} // namespace

ThumbnailLoader::ThumbnailLoader(int side, QObject* parent, Decoder decoder, int threads)
    : QObject(parent)
    , m_side(side)
    , m_decoder(std::move(decoder))
    , m_depth(2 * threadsOf(threads))
    , m_workers(threadsOf(threads), threads::Priority::Background)
{
    // Before the first decode starts (libjpeg reads its cap from the environment), once.
    static const bool capped = (setDecodeMemoryLimits(), true);
    Q_UNUSED(capped);
}

// Decodes waiting are dropped; one under way is waited for (a thumbnail's decode is short).
ThumbnailLoader::~ThumbnailLoader() = default;

QImage ThumbnailLoader::decode(const QString& path, int side)
{
    // Only the grid's small thumbnails may come from a photo's EXIF preview; the larger
    // picture beside the grid is always the photo's own.
    return side <= kSide ? readThumbnailFile(path, side, nullptr)
                         : readPictureFile(path, side, nullptr);
}

quint64 ThumbnailLoader::request(const QStringList& paths)
{
    const quint64 generation = ++m_generation;
    for (const auto& task : m_tasks)
        m_workers.cancel(task);
    m_tasks.clear();
    m_handed = 0;
    m_waiting = paths;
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
    feed();
    return generation;
}

void ThumbnailLoader::prefer(const QStringList& paths)
{
    qsizetype front = 0;
    for (const QString& path : paths) {
        const qsizetype at = m_waiting.indexOf(path, front);
        if (at >= 0)
            m_waiting.move(at, front++);
    }
}

void ThumbnailLoader::feed()
{
    const ThumbnailCache& cache = ThumbnailCache::session();
    while (!m_waiting.isEmpty() && m_handed < m_depth) {
        const QString path = m_waiting.takeFirst();
        if (const std::optional<QImage> kept = cache.find(path, m_side)) {
            QMetaObject::invokeMethod(
                this,
                [this, generation = m_generation, path, image = *kept] {
                    delivered(generation, path, image);
                },
                Qt::QueuedConnection);
            continue;
        }
        ++m_handed;
        m_tasks.push_back(m_workers.run(
            this,
            [decoder = m_decoder, path, side = m_side](const std::atomic<bool>& cancelled) {
                Decoded out;
                // Taken before the decode, so that a file changed meanwhile is not kept as
                // the one decoded.
                out.key = ThumbnailCache::keyOf(path, side);
                if (!cancelled.load())
                    out.image = decoder(path, side);
                return out;
            },
            [this, generation = m_generation, path](Decoded decoded) {
                ThumbnailCache::session().insert(decoded.key, decoded.image);
                // Results of an older request never come here (its tasks were cancelled).
                --m_handed;
                feed(); // the workers' next file first, then the slow part, the widgets
                delivered(generation, path, decoded.image);
            }));
    }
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
