#include "sound/u_pudlo.h"

#include "platform/platform.h"
#include "platform/user_temp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <exception>

TMediaPlayerVox::TMediaPlayerVox(QTimer* delayTimer)
    : m_delayTimer(delayTimer)
{ }

void TMediaPlayerVox::Play()
{
    if (Delayed) {
        // Arming a running timer must not restart its count.
        if (!m_delayTimer->isActive())
            m_delayTimer->start();
        return;
    }
    PlayNow();
}

QString TMediaPlayerVox::copyFolder()
{
    return platform::userTempFolder();
}

namespace {

// Longer than any recording a game needs (ten minutes of CD sound is about 100 MB); a
// bigger file, such as a 2 GB one swapped in under a word's name, would stall the game
// while it is copied and fill the temporary folder.
constexpr qint64 kMaxSoundBytes = 128 * 1024 * 1024;

// Replaces the copy with a fresh one; false when the copy could not be made whole. A
// failed copy leaves no file behind, so a stale sound can never be played in its place.
bool makeFreshCopy(const QString& source, const QString& copy)
{
    QFile::remove(copy);
    if (source.isEmpty())
        return false;
    const QFileInfo info(source);
    if (!info.isFile() || info.size() > kMaxSoundBytes)
        return false;
    if (QFile::copy(source, copy))
        return true;
    QFile::remove(copy);
    return false;
}

} // namespace

void TMediaPlayerVox::PlayNow()
{
    try {
        const QString folder = copyFolder();
        CopyPath = folder.isEmpty() ? QString()
                                    : QDir(folder).filePath(QStringLiteral("kopia_ansii.wav"));
        // Whatever this request comes to, the sound before it is over.
        if (!CopyPath.isEmpty() && makeFreshCopy(FileName, CopyPath))
            platform::current().playSound(CopyPath);
        else
            platform::current().stopSound();
    } catch (const std::exception&) {
        platform::current().beep();
    }
    m_delayTimer->stop();
}
