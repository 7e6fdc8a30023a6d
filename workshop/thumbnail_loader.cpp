#include "workshop/thumbnail_loader.h"

#include "workshop/picture_export.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentMap>

namespace workshop {

ThumbnailLoader::ThumbnailLoader(QObject* parent)
    : QObject(parent)
{
}

ThumbnailLoader::~ThumbnailLoader()
{
    // The workers finish on their own; nothing here waits for them.
    if (m_watcher)
        m_watcher->future().cancel();
}

QImage ThumbnailLoader::decode(const QString& path)
{
    return readPictureFile(path, kSide, nullptr);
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
    watcher->setFuture(QtConcurrent::mapped(paths, &ThumbnailLoader::decode));
    return generation;
}

} // namespace workshop
