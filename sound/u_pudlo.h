#pragma once
// The one sound player of the game. Every sound is first copied to a fixed plain name in
// the user's temporary folder and the copy is played, at once or at the next tick of the
// game's delay timer.
//
// A long recording is copied on a worker thread of the player's own, so the window keeps
// answering meanwhile: its copy is played once whole, unless a newer request came first.
// Nothing on the worker touches a widget or the player's public members; its result comes
// back to the interface thread as a queued call.

#include "sound/chunked_copy.h"
#include "threads/workers.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QObject;
class QTimer;

class TMediaPlayerVox {
public:
    // How a long recording is copied on the worker (copyInChunks; a test may hold it at a
    // chosen point to make its next request exactly then).
    using Copier = std::function<CopyOutcome(const QString& source, const QString& part,
        qint64 maxBytes, const std::function<bool()>& stillWanted)>;

    // `delayTimer` is the game window's delay timer: a delayed request arms it and its
    // tick calls PlayNow.
    explicit TMediaPlayerVox(QTimer* delayTimer, Copier copier = copyInChunks);
    // Cancels a copy in progress and waits for the worker; no result arrives afterwards.
    ~TMediaPlayerVox();
    TMediaPlayerVox(const TMediaPlayerVox&) = delete;
    TMediaPlayerVox& operator=(const TMediaPlayerVox&) = delete;

    QString FileName; // the file of the latest request
    bool Delayed = false;
    QString CopyPath; // the copy actually played, recomputed at every play

    void Play();
    void PlayNow();

    // The folder of the copy: $TEMP, else the user's own temporary folder
    // (platform::userTempFolder).
    static QString copyFolder();

    // Recordings up to this size are copied on the interface thread and played at once,
    // as every word and effect always was. A word's recording is 50 KB to 1 MB; a
    // ten-minute one (about 100 MB) held the window for about 160 ms, so 4 MB costs about
    // 7 ms, well inside one frame (16 ms), and leaves every real word four times its room.
    static constexpr qint64 kCopyAtOnceBytes = 4 * 1024 * 1024;

    // True while a long recording's copy is pending, running or waiting to be played, or
    // an old long copy is still being deleted.
    bool copying() const;

private:
    struct Job {
        QString source;
        QString copy;
        quint64 generation;
    };
    struct Copied {
        quint64 generation;
        bool whole;
    };

    quint64 newRequest();
    void copyInBackground(quint64 generation);
    bool makeFreshCopy(quint64 generation);
    void discardCopy(const QString& copy, quint64 generation);
    void copyFinished(Copied result);
    Copied runJob(const Job& job);
    QString moveCopyAside(const QString& copy, quint64 generation);

    QTimer* m_delayTimer;
    const Copier m_copier;
    // Lives on the interface thread: the worker's results are handed to it, and die with it.
    std::unique_ptr<QObject> m_receiver;
    quint64 m_awaited = 0; // the request whose long copy is still to be played; interface thread
    std::shared_ptr<threads::Task> m_copyTask; // the latest long copy; interface thread

    // Taken by the worker to put a copy in place, and by every request: a copy whose
    // number is no longer the latest is stale and never put over a newer request's copy.
    std::mutex m_mutex;
    // The latest request. Written on the interface thread under m_mutex.
    std::atomic<quint64> m_generation = 0;
    // Copies and deletions, one at a time in the order asked; its thread starts at the
    // first long recording. Last: it stops before the members above go.
    threads::Workers m_worker {1};
};
