#pragma once
// The puzzle's picture: drawn scaled into the box with its proportions kept, from the
// top-left corner. A picture that cannot be loaded leaves the previous one shown.

#include <QImage>
#include <QWidget>

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Loads a picture file decoded at the size it is shown; false (and the previous
    // picture kept) when the file cannot be read or decoded.
    bool load(const QString& path);

    // The loaded picture's own size in pixels, upright; empty before the first load.
    QSize pictureSize() const { return m_pictureSize; }
    const QImage& shownImage() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    QSize m_pictureSize;
};
