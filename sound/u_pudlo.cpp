#include "sound/u_pudlo.h"

#include "platform/platform.h"
#include "platform/user_temp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <exception>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Longer than any recording a game needs (ten minutes of CD sound is about 100 MB); a
// bigger file, such as a 2 GB one swapped in under a word's name, would stall the game
// while it is copied and fill the temporary folder.
constexpr qint64 kMaxSoundBytes = 128 * 1024 * 1024;

QString partOf(const QString& copy)
{
    return copy + QStringLiteral(".part");
}

// POSIX rename: QFile::rename refuses an existing target and falls back to copying.
bool renameFile(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

void removeFile(const QString& path)
{
    ::unlink(QFile::encodeName(path).constData());
}

} // namespace

TMediaPlayerVox::TMediaPlayerVox(QTimer* delayTimer, Copier copier)
    : m_delayTimer(delayTimer)
    , m_copier(std::move(copier))
    , m_receiver(std::make_unique<QObject>())
{ }

TMediaPlayerVox::~TMediaPlayerVox()
{
    m_worker.cancel(m_copyTask);
    {
        std::lock_guard lock(m_mutex);
        ++m_generation; // a copy in progress is stale from now on and stops at its next chunk
    }
    // Old copies put aside are still deleted.
    m_worker.waitUntilIdle();
    // Drops a result posted before the worker ended.
    m_receiver.reset();
}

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

bool TMediaPlayerVox::copying() const
{
    return m_awaited != 0 || m_worker.busy();
}

void TMediaPlayerVox::PlayNow()
{
    try {
        const QString folder = copyFolder();
        CopyPath = folder.isEmpty() ? QString()
                                    : QDir(folder).filePath(QStringLiteral("kopia_ansii.wav"));
        const quint64 generation = newRequest();
        const QFileInfo source(FileName);
        // Whatever this request comes to, the sound before it is over.
        if (!CopyPath.isEmpty() && source.isFile() && source.size() > kCopyAtOnceBytes
            && source.size() <= kMaxSoundBytes) {
            platform::current().stopSound();
            copyInBackground(generation);
        } else if (!CopyPath.isEmpty() && makeFreshCopy(generation)) {
            platform::current().playSound(CopyPath);
        } else {
            platform::current().stopSound();
        }
    } catch (const std::exception&) {
        platform::current().beep();
    }
    m_delayTimer->stop();
}

// Every request makes a copy still running stale. Under the lock, so that the worker,
// which checks the number under it before it puts its copy in place, cannot put a stale
// copy over this request's.
quint64 TMediaPlayerVox::newRequest()
{
    m_awaited = 0;
    m_worker.cancel(std::exchange(m_copyTask, nullptr));
    std::lock_guard lock(m_mutex);
    return ++m_generation;
}

// Replaces the copy with a fresh one; false when the copy could not be made whole. A
// failed copy leaves no file behind, so a stale sound can never be played in its place.
bool TMediaPlayerVox::makeFreshCopy(quint64 generation)
{
    discardCopy(CopyPath, generation);
    if (FileName.isEmpty())
        return false;
    const QFileInfo info(FileName);
    if (!info.isFile() || info.size() > kMaxSoundBytes)
        return false;
    if (QFile::copy(FileName, CopyPath))
        return true;
    QFile::remove(CopyPath);
    return false;
}

// Deleting a long copy takes tens of milliseconds (the file system frees its blocks
// there and then): such a copy is renamed aside, which is instant, and the worker
// deletes it.
void TMediaPlayerVox::discardCopy(const QString& copy, quint64 generation)
{
    const QFileInfo info(copy);
    if (info.isFile() && !info.isSymLink() && info.size() > kCopyAtOnceBytes) {
        const QString aside = moveCopyAside(copy, generation);
        if (!aside.isEmpty()) {
            m_worker.run([aside] { removeFile(aside); });
            return;
        }
    }
    QFile::remove(copy);
}

// The copy under a name of its own, to be deleted later; empty when there was none.
QString TMediaPlayerVox::moveCopyAside(const QString& copy, quint64 generation)
{
    struct stat st { };
    // A folder under the copy's name is not the game's to move: the copy then fails.
    if (::lstat(QFile::encodeName(copy).constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return {};
    const QString aside = copy + QStringLiteral(".old-") + QString::number(generation);
    return renameFile(copy, aside) ? aside : QString();
}

void TMediaPlayerVox::copyInBackground(quint64 generation)
{
    m_copyTask = m_worker.run(
        m_receiver.get(),
        [this, job = Job {FileName, CopyPath, generation}](
            const std::atomic<bool>&) { return runJob(job); },
        [this](Copied result) { copyFinished(result); });
    m_awaited = generation;
}

// Back on the interface thread.
void TMediaPlayerVox::copyFinished(Copied result)
{
    if (result.generation != m_awaited)
        return; // a newer request came meanwhile
    m_awaited = 0;
    m_copyTask.reset();
    try {
        if (result.whole)
            platform::current().playSound(CopyPath);
    } catch (const std::exception&) {
        platform::current().beep();
    }
}

// On the worker thread.
TMediaPlayerVox::Copied TMediaPlayerVox::runJob(const Job& job)
{
    const QString part = partOf(job.copy);
    const CopyOutcome outcome = m_copier(
        job.source, part, kMaxSoundBytes, [&] { return m_generation.load() == job.generation; });
    bool partLeft = outcome == CopyOutcome::Whole;
    bool whole = false;
    QString aside;
    {
        std::lock_guard lock(m_mutex);
        // Otherwise a newer request owns the copy now, and this one is dropped.
        if (m_generation.load() == job.generation) {
            // The old copy goes aside first: renaming onto it would free its blocks
            // here, under the lock the interface thread takes at every request. A failed
            // copy leaves no old copy behind either, as on the interface thread.
            aside = moveCopyAside(job.copy, job.generation);
            whole = outcome == CopyOutcome::Whole && renameFile(part, job.copy);
            if (whole)
                partLeft = false;
        }
    }
    if (partLeft)
        removeFile(part);
    if (!aside.isEmpty())
        removeFile(aside);
    return {job.generation, whole};
}
