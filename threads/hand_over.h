#pragma once
// Hands a piece of work from a worker thread to a receiver's thread (the interface thread).
//
// Qt's event queue guards its posts with its own futex-based mutex, which ThreadSanitizer
// cannot see: what the worker wrote into the posted call would read as a race on the other
// side. So the call is built and posted under a plain mutex that the receiving side takes
// again before it reads anything the worker wrote. One hand-over for every worker.

#include <QMetaObject>
#include <QObject>

#include <mutex>
#include <utility>

namespace threads {

std::mutex& handOverMutex();

// Runs `work` on `receiver`'s thread, queued; dropped if the receiver is gone by then.
template <class Work> void postTo(QObject* receiver, Work&& work)
{
    std::lock_guard lock(handOverMutex());
    QMetaObject::invokeMethod(
        receiver,
        [work = std::forward<Work>(work)]() mutable {
            {
                std::lock_guard seen(handOverMutex());
            }
            work();
        },
        Qt::QueuedConnection);
}

} // namespace threads
