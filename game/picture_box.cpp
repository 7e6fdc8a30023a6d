/*
 * Keeps two decode slots, one for the picture being loaded and one for a picture prepared ahead,
 * and numbers their requests from one counter. A load takes over the prepared slot, finished or
 * not, when path, size and file stamp all match; otherwise it submits a new decode. Worker results
 * are matched to a slot by number, and only a load's result changes what is painted.
 */
#include "game/picture_box.h"

#include "pictures/picture_worker.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{ }

PictureBox::~PictureBox()
{
    // Once cancelled, no result is posted to this box any more.
    cancel(m_pending);
    cancel(m_ahead);
}

const QImage& PictureBox::shownImage() const
{
    // The function returns a reference, so the null image must outlive the call. m_image itself is
    // kept during a load, in case that load fails.
    static const QImage none;
    return loading() ? none : m_image;
}

QSize PictureBox::decodeSize() const
{
    // In device pixels: a 300 x 200 box at ratio 2 asks for 600 x 400. A box of zero size still
    // asks for at least one pixel each way.
    return size().expandedTo(QSize(1, 1)) * devicePixelRatioF();
}

QString PictureBox::fileStamp(const QString& path)
{
    const QFileInfo info(path);
    // The metadata time also tells apart a replacement that kept the old size and modification
    // time.
    return QString::number(info.isFile()) + QLatin1Char(' ') + QString::number(info.size())
        + QLatin1Char(' ') + QString::number(info.lastModified().toMSecsSinceEpoch())
        + QLatin1Char(' ') + QString::number(info.metadataChangeTime().toMSecsSinceEpoch());
}

PictureBox::Request PictureBox::request(const QString& path, QSize box)
{
    Request r;
    // Stamped before the decode is submitted, so a file changed while it is being read no longer
    // matches in load().
    r.stamp = fileStamp(path);
    // Incremented before use, so the first number is 1 and 0 stays free to mean no request.
    r.generation = ++m_generation;
    r.path = path;
    r.box = box;
    r.job = PictureWorker::instance().submit(
        path, box, this, [this, generation = r.generation](DecodedPicture result) {
            decoded(generation, std::move(result));
        });
    return r;
}

void PictureBox::cancel(Request& r)
{
    PictureWorker::instance().cancel(r.job);
    r = {};
}

void PictureBox::load(const QString& path)
{
    const QSize box = decodeSize();
    // A load still waiting is no longer wanted.
    cancel(m_pending);
    if (m_ahead.generation != 0 && m_ahead.path == path && m_ahead.box == box
        && m_ahead.stamp == fileStamp(path)) {
        // The slot is emptied before finish() emits loadFinished, so a handler may call prepare()
        // at once without its new request being lost. Here the signal comes before load() returns.
        Request ahead = std::exchange(m_ahead, {});
        if (ahead.done) {
            finish(std::move(ahead.result));
            return;
        }
        m_pending = std::move(ahead); // its decode is on the way
    } else {
        // The picture prepared is not the one asked for: it would only delay this one.
        cancel(m_ahead);
        m_pending = request(path, box);
    }
    update();
}

void PictureBox::prepare(const QString& path)
{
    if (m_ahead.generation != 0 && m_ahead.path == path && m_ahead.box == decodeSize()
        && m_ahead.stamp == fileStamp(path))
        return;
    cancel(m_ahead);
    m_ahead = request(path, decodeSize());
}

void PictureBox::decoded(quint64 generation, DecodedPicture result)
{
    if (generation == m_pending.generation) {
        // Cleared first: while a request is pending, loading() is true and a handler of
        // loadFinished would still get the null image.
        m_pending = {};
        finish(std::move(result));
    } else if (generation == m_ahead.generation) {
        // The generation stays set, so the slot remains usable. A failed decode is kept too, and a
        // matching load() then reports false at once.
        m_ahead.done = true;
        m_ahead.job.reset();
        m_ahead.result = std::move(result);
        emit prepareFinished();
    }
    // Any other generation was replaced by a newer request: its result is dropped.
}

void PictureBox::finish(DecodedPicture result)
{
    const bool shown = result.ok();
    if (shown) {
        m_image = std::move(result.image);
        m_pictureSize = result.uprightSize;
    }
    update();
    emit loadFinished(shown);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    const QImage& image = shownImage();
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The largest size that fits: a 400 x 300 image in a 200 x 200 box is drawn 200 x 150.
    const QSize shown = image.size().scaled(size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(QPoint(0, 0), shown), image);
}
