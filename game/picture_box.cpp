#include "game/picture_box.h"

#include "game/jpeg_guard.h"

#include <QFile>

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
}

bool PictureBox::load(const QString& path)
{
    // Only ordinary files: a FIFO or a device behind a .jpg name would block the reader.
    if (!QFileInfo(path).isFile())
        return false;
    // libjpeg's own memory cap, read once before its first use: a progressive file that
    // declares a huge size is refused instead of allocating gigabytes.
    static const bool capped = [] {
        if (qEnvironmentVariableIsEmpty("JPEGMEM"))
            qputenv("JPEGMEM", "200M");
        // Pictures are decoded at the size they are shown; nothing bigger is ever needed.
        QImageReader::setAllocationLimit(64);
        return true;
    }();
    Q_UNUSED(capped);
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const qint64 size = file.size();
        if (size > rules::JpegLimits{}.maxFileBytes)
            return false;
        const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
        if (!mapped)
            return false;
        const bool acceptable = rules::jpegAcceptable(
            rules::scanJpeg(QByteArrayView(reinterpret_cast<const char*>(mapped), size)));
        file.unmap(const_cast<uchar*>(mapped));
        if (!acceptable)
            return false;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty())
        return false;
    // EXIF rotation is applied after scaling, so fit the upright size and scale the
    // stored one; decoding at the shown size lets the JPEG decoder skip most of the work.
    const bool swaps = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize upright = swaps ? stored.transposed() : stored;
    const QSize box = size().expandedTo(QSize(1, 1)) * devicePixelRatioF();
    QSize target = upright.scaled(box, Qt::KeepAspectRatio).boundedTo(upright);
    if (target.isEmpty())
        target = QSize(1, 1);
    reader.setScaledSize(swaps ? target.transposed() : target);
    QImage image = reader.read();
    if (image.isNull())
        return false;
    m_image = std::move(image);
    m_pictureSize = upright;
    update();
    return true;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize shown = m_image.size().scaled(size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(QPoint(0, 0), shown), m_image);
}
