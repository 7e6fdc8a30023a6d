#pragma once
// The one thread that decodes pictures. One decode at a time: the memory of a large
// progressive photo is then the only such cost at any moment, and an older request
// cannot slow a newer one down by running beside it.
//
// A request's result goes back to its receiver's thread as a queued call, never to a
// widget from this thread. Cancelling a request takes it off the queue, makes a decode
// in progress end early, and drops its result.

#include "pictures/picture_decode.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

struct DecodeJob {
    using Done = std::function<void(const std::shared_ptr<DecodeJob>&)>;
    DecodeJob(QString path_, QSize box_, quint64 generation_, QObject* receiver_, Done onDone_)
        : path(std::move(path_))
        , box(box_)
        , generation(generation_)
        , receiver(receiver_)
        , onDone(std::move(onDone_))
    { }
    const QString path;
    const QSize box;
    const quint64 generation;
    QObject* const receiver; // onDone runs on its thread, unless the job was cancelled
    const Done onDone;
    std::atomic<bool> cancelled = false;
};

class PictureWorker {
public:
    static PictureWorker& instance();
    ~PictureWorker();

    void submit(std::shared_ptr<DecodeJob> job);
    void cancel(const std::shared_ptr<DecodeJob>& job);
    // Loads the image plugins beside the interface thread, once: the toolkit's own PNGs (a
    // style's frames) would otherwise load them all the first time a window such as the
    // settings paints. Called when the game's first frame is on the screen, not before:
    // loading them takes the processor and the disk the start-up needs.
    void loadImagePluginsAside();
    // The finished job's result, handed over once.
    DecodedPicture take(const std::shared_ptr<DecodeJob>& job);

private:
    PictureWorker();
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<DecodeJob>> m_queue;
    // Results waiting for their receiver, keyed by job; guarded by m_mutex.
    std::deque<std::pair<const DecodeJob*, DecodedPicture>> m_results;
    bool m_stop = false;
    std::thread m_thread; // after the members above: starts once they exist
    std::thread m_pluginThread; // the interface thread's own
};
