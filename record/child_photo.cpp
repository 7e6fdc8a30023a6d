/*
 * Turns a chosen file into a photo of the kept size, or into a null image with a sentence in
 * error. The cheap check for a plain file comes before the decode.
 */
#include "record/child_photo.h"

#include "pictures/picture_decode.h"
#include "record/child_rules.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace record {

QImage readChildPhoto(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        *error = QCoreApplication::translate(
            "ChildPhoto", "Plik %1 nie istnieje albo nie jest zwykłym plikiem.")
                     .arg(info.fileName());
        return {};
    }
    const DecodedPicture decoded = decodePicture(path, QSize(kPhotoSide, kPhotoSide));
    if (!decoded.ok()) {
        *error = QCoreApplication::translate("ChildPhoto",
            "Nie można odczytać pliku %1 jako zdjęcia: to nie jest obrazek, jest uszkodzony "
            "albo za duży (największe zdjęcie, jakie gra odczyta, ma 100 megapikseli). Wybierz "
            "inne zdjęcie albo jeden z rysunków.")
                     .arg(info.fileName());
        return {};
    }
    // error is written on each way out, so it must not be null; empty means success.
    error->clear();
    // A decoded 512x256 would become 256x128; one that already fits is returned unscaled.
    const QSize kept = keptPhotoSize(decoded.image.size());
    return kept == decoded.image.size()
        ? decoded.image
        : decoded.image.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace record
