#pragma once
// The puzzle's picture: drawn scaled into the box with its proportions kept, from the
// top-left corner. Pictures are decoded on the picture worker, never on this thread.
//
// Each request carries a generation number; a result whose request is no longer the one
// wanted (a newer load, a newer picture prepared) is dropped, so a slow decode can never
// replace a newer picture.

#include "pictures/picture_decode.h"

#include <QImage>
#include <QWidget>

#include <memory>

namespace threads {
class Task;
}

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // Shows a picture file. A picture prepared beforehand shows at once; otherwise the box
    // stays empty until the decode is done. A file that cannot be decoded leaves the
    // previous picture shown. loadFinished tells when it is settled either way.
    void load(const QString& path);
    // Decodes a picture in the background so that a later load() of it shows at once.
    // Replaces (and cancels) the picture prepared before.
    void prepare(const QString& path);

    // A load is waiting for its decode; the box is empty meanwhile.
    bool loading() const { return m_pending.generation != 0; }
    // The picture prepared last, and whether its decode is done.
    QString preparedPath() const { return m_ahead.path; }
    bool preparedReady() const { return m_ahead.generation != 0 && m_ahead.done; }

    // The shown picture's own size in pixels, upright; empty before the first picture
    // and while a load is waiting.
    QSize pictureSize() const { return loading() ? QSize() : m_pictureSize; }
    // The shown image; null while a load is waiting.
    const QImage& shownImage() const;

signals:
    // After every load(): true when its picture is shown, false when it was given up.
    void loadFinished(bool shown);
    // A prepared picture's decode is done (whether or not it succeeded).
    void prepareFinished();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Request {
        quint64 generation = 0; // 0: none
        QString path;
        QSize box;
        std::shared_ptr<threads::Task> job;
        QString stamp; // the file as it was when asked for
        bool done = false;
        DecodedPicture result;
    };

    // Size, time and kind of the file: a picture replaced after it was prepared (by
    // another picture, a FIFO, a folder) is not shown from the old decode.
    static QString fileStamp(const QString& path);

    QSize decodeSize() const;
    Request request(const QString& path, QSize box);
    void cancel(Request& r);
    void decoded(quint64 generation, DecodedPicture result);
    void finish(DecodedPicture result);

    QImage m_image;
    QSize m_pictureSize;
    quint64 m_generation = 0;
    Request m_pending; // the load waiting for its picture
    Request m_ahead; // the picture prepared for a later load
};
