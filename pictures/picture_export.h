#pragma once
// How a picture becomes `<word>.jpg`: upright, at most 1600 px on its long side, JPEG
// quality 90, nothing but pixels (no location or camera data from a phone photo).

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace workshop {

constexpr int kSavedLongSide = 1600;
constexpr int kSavedQuality = 90;

// The size a picture of `upright` size is saved at: the same proportions, the long side
// at most `maxLongSide`, never enlarged, never below 1 px.
QSize savedPictureSize(QSize upright, int maxLongSide = kSavedLongSide);

// Reads a picture file upright (EXIF applied) with its long side at most `maxLongSide`,
// decoding at that size. JPEG files pass the game's guard against hostile files first;
// FIFOs and other non-files are refused. On failure the image is null and `error` holds
// a Polish reason.
QImage readPictureFile(const QString& path, int maxLongSide, QString* error);
// The same for a small thumbnail of long side `side`: a JPEG photo whose EXIF block holds a
// preview fit to stand in for it (rules::previewServes) is shown from that preview, turned
// as the photo is; any other file is decoded as above.
QImage readThumbnailFile(const QString& path, int side, QString* error);

// The JPEG bytes of the saved picture: scaled to savedPictureSize, transparency on white,
// quality 90, no text or EXIF segments.
QByteArray savedJpeg(const QImage& picture);

// The file name filter of the chooser: every format this Qt build can read.
QString pictureFileFilter();

} // namespace workshop
