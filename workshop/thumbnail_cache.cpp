#include "workshop/thumbnail_cache.h"

#include <QDateTime>
#include <QFileInfo>

namespace workshop {

ThumbnailCache& ThumbnailCache::session()
{
    static ThumbnailCache cache;
    return cache;
}

ThumbnailCache::ThumbnailCache(qint64 maxBytes)
    : m_images(qsizetype(maxBytes / 1024))
{ }

QString ThumbnailCache::keyOf(const QString& path, int side)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    return info.absoluteFilePath() + QLatin1Char('|') + QString::number(side) + QLatin1Char('|')
        + QString::number(info.size()) + QLatin1Char('|')
        + QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('|')
        + QString::number(info.metadataChangeTime().toMSecsSinceEpoch());
}

std::optional<QImage> ThumbnailCache::find(const QString& path, int side) const
{
    const QString key = keyOf(path, side);
    if (key.isEmpty())
        return std::nullopt;
    if (const QImage* image = m_images.object(key))
        return *image;
    return std::nullopt;
}

void ThumbnailCache::insert(const QString& key, const QImage& image)
{
    if (!key.isEmpty())
        m_images.insert(key, new QImage(image), qsizetype(image.sizeInBytes() / 1024) + 1);
}

} // namespace workshop
