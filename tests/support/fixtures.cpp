/*
 * Makes the files a test needs and a game to run on them, and drives the tiles with synthetic
 * mouse events. A Workspace has to exist before the Game that is to find its folder, and outlive
 * it, since it changes the process's current directory. The Game in turn keeps its recording
 * platform installed from before the windows are created until after they are deleted. A file that
 * cannot be written ends the test program through qFatal, so callers have no result to check.
 */
#include "tests/support/fixtures.h"

#include "about/u_oprogramie.h"
#include "app/startup.h"
#include "game/u_operacje.h"
#include "settings/u_parametry.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <QtEndian>

#include <fcntl.h>
#include <unistd.h>

namespace fixtures {

void writeJpeg(const QString& path, QSize size, Qt::GlobalColor color)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(color);
    if (!img.save(path, "JPEG"))
        qFatal("cannot write %s", qPrintable(path));
}

// The samples alternate in sign, starting negative: wavBytes(2, 1000) holds -1000 and 1000.
QByteArray wavBytes(int samples, qint16 level)
{
    QByteArray data;
    const auto put32 = [&](quint32 v) { data.append(reinterpret_cast<const char*>(&v), 4); };
    const auto put16 = [&](quint16 v) { data.append(reinterpret_cast<const char*>(&v), 2); };
    const quint32 bytes = static_cast<quint32>(samples) * 2;
    data.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 800 samples are 1600 bytes of data, which
    // gives 1636 here and a file of 1644.
    put32(36 + bytes);
    data.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(8000);
    put32(16000);
    put16(2);
    put16(16);
    data.append("data");
    put32(bytes);
    for (int i = 0; i < samples; ++i)
        put16(static_cast<quint16>(i % 2 ? level : -level));
    return data;
}

void writeWav(const QString& path, int samples, qint16 level)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(wavBytes(samples, level)) < 0)
        qFatal("cannot write %s", qPrintable(path));
}

// Writes the TIFF data first, because its offsets count from the TIFF header, then puts the Exif
// mark, the segment length and the APP1 marker before it. Spoiled fields change what is claimed,
// not what is written: with ifd0Count = 5 there is still one entry in IFD0.
QByteArray exifSegment(const ExifLayout& e)
{
    QByteArray tiff = e.bigEndian ? QByteArray("MM\0\x2A", 4) : QByteArray("II\x2A\0", 4);
    const auto put16 = [&](quint32 v) {
        char b[2];
        e.bigEndian ? qToBigEndian(quint16(v), b) : qToLittleEndian(quint16(v), b);
        tiff.append(b, 2);
    };
    const auto put32 = [&](quint32 v) {
        char b[4];
        e.bigEndian ? qToBigEndian(v, b) : qToLittleEndian(v, b);
        tiff.append(b, 4);
    };
    // A SHORT sits at the start of the entry's 4-byte value field.
    const auto shortEntry = [&](quint16 tag, quint16 value) {
        put16(tag), put16(3), put32(1), put16(value), put16(0);
    };
    // An ifd1At of 0 or more brings an IFD1 even without a preview, still written at offset 26
    // whatever offset is claimed.
    const bool ifd1 = !e.preview.isEmpty() || e.ifd1At >= 0;
    put32(8); // IFD0 follows the header
    put16(quint32(e.ifd0Count));
    shortEntry(0x0112, e.orientation);
    put32(quint32(!ifd1 ? 0 : e.ifd1At >= 0 ? e.ifd1At : kExifIfd1At));
    if (ifd1) {
        put16(3);
        shortEntry(0x0103, e.compression);
        put16(0x0201), put16(4), put32(1);
        // The true offset is 68: IFD1 at 26, 2 bytes of count, three 12-byte entries and the
        // 4-byte link. An entry added to either directory must be added to the constants too.
        put32(quint32(e.previewAt >= 0 ? e.previewAt : kExifPreviewAt));
        put16(0x0202), put16(4), put32(1);
        put32(quint32(e.previewLength >= 0 ? e.previewLength : e.preview.size()));
        put32(0); // no next directory
        tiff += e.preview;
    }
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    // The 16-bit length counts its own two bytes: without IFD1 the payload is 6 + 26 = 32 bytes
    // and the field says 34.
    if (payload.size() + 2 > 0xFFFF)
        qFatal("an EXIF block of %lld bytes does not fit in a segment", qlonglong(payload.size()));
    char len[2];
    qToBigEndian<quint16>(quint16(payload.size() + 2), len);
    return QByteArray("\xFF\xE1", 2) + QByteArray(len, 2) + payload;
}

QByteArray withExif(const QByteArray& jpeg, const ExifLayout& exif)
{
    return jpeg.left(2) + exifSegment(exif) + jpeg.mid(2);
}

QByteArray exifOrientationSegment(quint16 orientation)
{
    ExifLayout exif;
    exif.orientation = orientation;
    return exifSegment(exif);
}

QByteArray withExifOrientation(const QByteArray& jpeg, quint16 orientation)
{
    return jpeg.left(2) + exifOrientationSegment(orientation) + jpeg.mid(2);
}

// Uses POSIX calls because a QString cannot carry arbitrary name bytes unchanged. A short write
// counts as a failure.
void writeRawNamedFile(const QString& folder, const QByteArray& name, const QByteArray& content)
{
    const QByteArray path = QFile::encodeName(folder) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, content.constData(), content.size()) != content.size())
        qFatal("cannot write raw-named file");
    ::close(fd);
}

void sendMouse(QWidget* w, QEvent::Type type, const QPoint& global, Qt::MouseButton button,
    Qt::MouseButtons buttons)
{
    // The local position comes from where the widget lies now, so it stays right after an earlier
    // event has moved a tile.
    QMouseEvent e(
        type, QPointF(w->mapFromGlobal(global)), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void finishAnimations(QObject* root)
{
    // Ending one animation may end or delete another: each is looked at through a guard.
    QList<QPointer<QPropertyAnimation>> running;
    for (QPropertyAnimation* a : root->findChildren<QPropertyAnimation*>())
        running.append(a);
    // Stopped animations are passed over: setting their time would apply their end values again.
    for (const QPointer<QPropertyAnimation>& a : running)
        if (a && a->state() == QAbstractAnimation::Running)
            a->setCurrentTime(a->totalDuration());
    QCoreApplication::processEvents();
}

void drag(QLabel* tile, const QPoint& target, Qt::MouseButton button)
{
    const QPoint grip(12, 12);
    const QPoint cursor = tile->mapToGlobal(grip);
    // Worked out before the press, while the tile is still at its start. Adding the grip makes the
    // tile's corner, not the cursor, end at the target.
    const QPoint end = tile->parentWidget()->mapToGlobal(target + grip);
    sendMouse(tile, QEvent::MouseButtonPress, cursor, button, button);
    // Multiplying before dividing makes the fourth move land exactly on the end: over 100 pixels
    // the moves reach 25, 50, 75 and 100.
    for (int step = 1; step <= 4; ++step)
        sendMouse(
            tile, QEvent::MouseMove, cursor + (end - cursor) * step / 4, Qt::NoButton, button);
    sendMouse(tile, QEvent::MouseButtonRelease, end, button, Qt::NoButton);
}

Workspace::Workspace()
    : m_previous(QDir::currentPath())
{
    QDir(m_dir.path()).mkdir(QStringLiteral("Zasoby"));
    QDir::setCurrent(m_dir.path());
}

// Runs before m_dir is destroyed, so the folder is no longer the current one when it is removed.
Workspace::~Workspace()
{
    QDir::setCurrent(m_previous);
}

// The recording's name drops the last four characters, so an extension must have three letters:
// "kot.jpg" gives "kot.wav".
void Workspace::addPictures(const QString& folder, const QStringList& fileNames, bool recordings)
{
    QDir().mkpath(folder);
    for (const QString& name : fileNames) {
        writeJpeg(folder + QLatin1Char('/') + name);
        if (recordings)
            writeWav(
                folder + QLatin1Char('/') + name.left(name.size() - 4) + QStringLiteral(".wav"));
    }
}

void Workspace::addEffects()
{
    writeWav(zasoby() + QStringLiteral("/oklaski.wav"), 800, 3000);
    writeWav(zasoby() + QStringLiteral("/zle.wav"), 800, 2000);
    writeWav(zasoby() + QStringLiteral("/plusk_curbed.wav"), 800, 1500);
}

Game::Game(bool show)
{
    TFOperacje* game = startup::createWindows();
    // Set before showing, so that the window is fitted to a fixed size; a test wanting another
    // passes show = false and sets its own first.
    game->setScreenSizeForFitting(QSize(1920, 1080));
    if (show)
        game->show();
}

Game::~Game()
{
    delete FOperacje; // owns the other two windows
    FParametry = nullptr;
    FOprogramie = nullptr;
}

TFOperacje* Game::window() const
{
    return FOperacje;
}

} // namespace fixtures
