#include "pictures/picture_worker.h"

#include <QImageReader>

namespace {

// The toolkit reads its own PNGs (a style's frames, a dialog's icons) by name, and the
// first such read loads every image plugin on the machine, with their libraries, to ask
// each whether it knows the file: tens of milliseconds the first time a window with a
// group box paints. Done here once, the interface thread finds them loaded.
void loadImagePlugins()
{
    QImageReader(QStringLiteral(":/arrow.png")).format();
}

} // namespace

PictureWorker& PictureWorker::instance()
{
    static PictureWorker worker;
    return worker;
}

PictureWorker::PictureWorker()
{
    // Before any decode starts: libjpeg reads its cap from the environment.
    setDecodeMemoryLimits();
}

void PictureWorker::loadImagePluginsAside()
{
    if (std::exchange(m_pluginsAsked, true))
        return;
    m_plugins.run(loadImagePlugins);
}

void PictureWorker::listImagePluginsAside()
{
    // A read of a named format looks the plugins up without loading one, unlike asking
    // which formats there are (that loads them all, with their libraries).
    m_plugins.run([] {
        QImageReader reader(QStringLiteral(":/arrow.png"), "png");
        reader.setAutoDetectImageFormat(false);
        reader.canRead();
    });
}

std::shared_ptr<threads::Task> PictureWorker::submit(
    const QString& path, QSize box, QObject* receiver, std::function<void(DecodedPicture)> done)
{
    return m_decoder.run(
        receiver,
        [path, box](const std::atomic<bool>& cancelled) {
            DecodedPicture picture = decodePicture(path, box, cancelled);
            // The game holds two pictures at a time (the one shown and the next): without
            // transparency three bytes a pixel keep the same colours as four.
            if (picture.ok() && !picture.image.hasAlphaChannel()
                && picture.image.format() != QImage::Format_RGB888)
                picture.image.convertTo(QImage::Format_RGB888);
            return picture;
        },
        std::move(done));
}

void PictureWorker::cancel(const std::shared_ptr<threads::Task>& request)
{
    m_decoder.cancel(request);
}
