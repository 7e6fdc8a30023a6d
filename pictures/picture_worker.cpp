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
    m_plugins.run([] { QImageReader::supportedImageFormats(); });
}

std::shared_ptr<threads::Task> PictureWorker::submit(
    const QString& path, QSize box, QObject* receiver, std::function<void(DecodedPicture)> done)
{
    return m_decoder.run(
        receiver,
        [path, box](
            const std::atomic<bool>& cancelled) { return decodePicture(path, box, cancelled); },
        std::move(done));
}

void PictureWorker::cancel(const std::shared_ptr<threads::Task>& request)
{
    m_decoder.cancel(request);
}
