#include "game/picture_box.h"

#include "game/picture_decode.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
}

bool PictureBox::load(const QString& path)
{
    DecodedPicture picture = decodePicture(path, size() * devicePixelRatioF());
    if (picture.image.isNull())
        return false;
    m_image = std::move(picture.image);
    m_pictureSize = picture.uprightSize;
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
