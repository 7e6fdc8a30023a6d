#include "workshop/thumbnail_cache.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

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
    // The system's own figures: QFileInfo's times are local times, and the first of them in
    // a process looks the time zone up, which costs more than a hundred files' keys.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    struct stat st { };
    if (::stat(QFile::encodeName(absolute).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    const auto nanoseconds = [](const timespec& t) {
        return QString::number(qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec);
    };
    return absolute + QLatin1Char('|') + QString::number(side) + QLatin1Char('|')
        + QString::number(qint64(st.st_size)) + QLatin1Char('|') + nanoseconds(st.st_mtim)
        + QLatin1Char('|') + nanoseconds(st.st_ctim);
}

std::optional<QImage> ThumbnailCache::find(const QString& path, int side) const
{
    // The session's first opening asks about every file of the folder: nothing to look
    // up, so no file's figures are read.
    if (m_images.isEmpty())
        return std::nullopt;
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
