#include "workshop/thumbnail_loader.h"

#include "workshop/picture_export.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentMap>

#include <functional>

namespace workshop {

ThumbnailLoader::ThumbnailLoader(int side, QObject* parent)
    : QObject(parent)
    , m_side(side)
{ }

ThumbnailLoader::~ThumbnailLoader()
{
    // The workers finish on their own; nothing here waits for them.
    if (m_watcher)
        m_watcher->future().cancel();
}

QImage ThumbnailLoader::decode(const QString& path, int side)
{
    return readPictureFile(path, side, nullptr);
}

quint64 ThumbnailLoader::request(const QStringList& paths)
{
    const quint64 generation = ++m_generation;
    if (m_watcher) {
        m_watcher->disconnect(this);
        m_watcher->future().cancel();
        m_watcher->deleteLater();
    }
    auto* watcher = new QFutureWatcher<QImage>(this);
    m_watcher = watcher;
    connect(watcher, &QFutureWatcher<QImage>::resultReadyAt, this,
        [this, watcher, paths, generation](int i) {
            if (generation != m_generation)
                return;
            emit thumbnailReady(generation, paths.value(i), watcher->resultAt(i));
        });
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, generation] {
        if (generation == m_generation)
            emit requestFinished(generation);
    });
    const int side = m_side;
    watcher->setFuture(
        QtConcurrent::mapped(paths, std::function<QImage(const QString&)>([side](const QString& p) {
            return decode(p, side);
        })));
    return generation;
}

} // namespace workshop
