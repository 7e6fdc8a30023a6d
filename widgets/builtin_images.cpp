/*
 * Reads the program's PNGs with the format fixed in advance and builds icons from them, keeping
 * each icon by its path.
 */
#include "widgets/builtin_images.h"

#include <QFile>
#include <QHash>
#include <QImageReader>

QImage builtinImage(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap builtinPixmap(const QString& path)
{
    return QPixmap::fromImage(builtinImage(path));
}

QIcon builtinIcon(const QString& path)
{
    static QHash<QString, QIcon> made;
    const auto found = made.constFind(path);
    if (found != made.constEnd())
        return *found;
    QIcon icon;
    const QImage image = builtinImage(path);
    if (!image.isNull())
        icon.addPixmap(QPixmap::fromImage(image));
    QString twin = path;
    twin.insert(twin.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    if (QFile::exists(twin)) {
        QImage large = builtinImage(twin);
        if (!large.isNull()) {
            // At ratio 2 a 128-pixel twin counts as 64 logical pixels, the same size as the plain
            // picture.
            large.setDevicePixelRatio(2);
            icon.addPixmap(QPixmap::fromImage(large));
        }
    }
    // An icon left empty by a missing picture is kept too, so that path is not read again.
    made.insert(path, icon);
    return icon;
}

QIcon programIcon()
{
    return builtinIcon(QStringLiteral(":/icon-64.png"));
}
