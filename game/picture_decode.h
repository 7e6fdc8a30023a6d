#pragma once
// Reading a picture file for the game: refused when it would stall or swamp the game,
// otherwise decoded at the size it is shown. No widget is needed, so the fuzz targets and
// a worker thread run exactly what the picture box runs.

#include <QImage>
#include <QSize>
#include <QString>

struct DecodedPicture {
    QImage image; // null when the file cannot be read, is refused or is broken
    QSize uprightSize; // the picture's own size in pixels, EXIF rotation applied
};

// `box` is the shown size in device pixels; the picture is fitted into it with its
// proportions kept and never enlarged.
DecodedPicture decodePicture(const QString& path, QSize box);
