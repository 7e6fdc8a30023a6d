#pragma once
// A child's photo read from a file the adult chose, through the same guarded decode as the
// game's pictures (a FIFO, a 100-megapixel photo or a hostile JPEG cannot stall or swamp
// the program), at the size it is kept at.

#include <QImage>
#include <QString>

namespace record {

// The photo at most kPhotoSide on its longer side; null with a Polish sentence in `error`
// when the file cannot be read as a picture.
QImage readChildPhoto(const QString& path, QString* error);

} // namespace record
