#pragma once
// Picture folders and game windows for tests, built in a temporary directory that
// becomes the current directory (the game finds "Zasoby" beneath it).

#include "tests/support/recording_platform.h"

#include <QByteArray>
#include <QDir>
#include <QEvent>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class QLabel;
class QWidget;
class TFOperacje;

namespace fixtures {

// A small real JPEG of the given size.
void writeJpeg(const QString& path, QSize size = QSize(40, 30), Qt::GlobalColor color = Qt::red);
// A short 16-bit mono WAV whose samples are all `level` (so files can be told apart).
QByteArray wavBytes(int samples, qint16 level);
void writeWav(const QString& path, int samples = 800, qint16 level = 1000);
// A camera's EXIF block, as an APP1 segment: IFD0 with the orientation and, when there is
// a preview, IFD1 naming it as a JPEG. The other fields spoil what a reader checks.
struct ExifLayout {
    bool bigEndian = true;
    quint16 orientation = 1;
    int ifd0Count = 1; // entries IFD0 claims
    qint64 ifd1At = -1; // IFD1's offset; -1: where it really lies, after IFD0
    quint16 compression = 6;
    qint64 previewAt = -1; // -1: where it really lies, after IFD1
    qint64 previewLength = -1; // -1: its real length
    QByteArray preview; // none: no IFD1 (unless ifd1At names one)
};
// Where IFD1 and the preview lie in the block's TIFF data.
constexpr int kExifIfd1At = 8 + 2 + 12 + 4;
constexpr int kExifPreviewAt = kExifIfd1At + 2 + 3 * 12 + 4;
QByteArray exifSegment(const ExifLayout& exif);
// The JPEG with that segment inserted right after the start-of-image marker.
QByteArray withExif(const QByteArray& jpeg, const ExifLayout& exif);
// An APP1 segment holding only the EXIF orientation tag, as cameras write it; Qt's
// writer rotates the pixels instead of writing one.
QByteArray exifOrientationSegment(quint16 orientation);
// The JPEG with that segment inserted right after the start-of-image marker.
QByteArray withExifOrientation(const QByteArray& jpeg, quint16 orientation);
// A file name given as raw bytes (it may not be UTF-8).
void writeRawNamedFile(const QString& folder, const QByteArray& name, const QByteArray& content);

// A mouse event sent straight to a widget, at a global position (tiles follow the event's
// global position, which synthetic events do not move the real cursor to).
void sendMouse(QWidget* w, QEvent::Type type, const QPoint& global, Qt::MouseButton button,
    Qt::MouseButtons buttons);
// Drags a tile with the mouse so that its top-left ends at `target` (window client
// coordinates), in a few steps, and lets go.
void drag(QLabel* tile, const QPoint& target, Qt::MouseButton button = Qt::LeftButton);
// Every glide and shake under `root` at its end at once, and what their ends set off done:
// tests never wait for an animation.
void finishAnimations(QObject* root);

// A temporary working directory with an (initially empty) Zasoby folder in it.
class Workspace {
public:
    Workspace();
    ~Workspace();
    QString root() const { return m_dir.path(); }
    QString zasoby() const { return m_dir.path() + QStringLiteral("/Zasoby"); }
    QString path(const QString& rel) const { return m_dir.filePath(rel); }
    // Pictures (and, with recordings, a WAV per word) named by UTF-8 file names.
    void addPictures(const QString& folder, const QStringList& fileNames, bool recordings = false);
    void addEffects(); // oklaski.wav, zle.wav, plusk_curbed.wav with distinct levels

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// The three windows in their start-up order, on the recording platform.
class Game {
public:
    explicit Game(bool show = true);
    ~Game();
    RecordingPlatform sys;
    TFOperacje* window() const;
};

} // namespace fixtures
