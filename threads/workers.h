#pragma once
// The one way the program runs work beside the interface thread: the picture decodes, the
// player's long copies and the workshop's thumbnails all go through it.
//
// A piece of work runs on one of a fixed number of threads and returns its result as a
// value; the result is handed to a receiver's thread (the interface thread) through
// threads::postTo, the one hand-over the thread sanitizer can follow. Cancelling a task
// takes it off the queue, lets work in progress see its flag and end early, and drops its
// result, even one already posted. The queue is first in, first out.

#include "threads/hand_over.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace threads {

class Workers;

// One piece of work handed to Workers; keep it to cancel the work.
class Task {
public:
    const std::atomic<bool>& cancelled() const { return m_cancelled; }

private:
    friend class Workers;
    std::atomic<bool> m_cancelled = false;
    std::function<void(const std::shared_ptr<Task>&)> m_run; // the worker's alone once queued
};

// How a pool's threads share the processors with the interface thread.
enum class Priority {
    Normal,
    // Below the rest of the program: a pool that keeps every processor busy for seconds
    // (the workshop's thumbnails) never keeps the interface thread waiting for one. Other
    // programs are not favoured by it where the system shares the processors between
    // sessions first (Linux's autogroup, on by default).
    Background,
};

class Workers {
public:
    // `threads`: how many pieces of work run at once. Threads start when work first waits
    // for one, not before.
    explicit Workers(int threads, Priority priority = Priority::Normal);
    // Cancels what waits and waits for what runs: no result is posted afterwards (one posted
    // before dies with its receiver, or is handed over).
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // Runs `work(cancelled)` on a worker, then `done(result)` on `receiver`'s thread unless
    // the task was cancelled by then or the receiver is gone. `work` returns its result as
    // a value (or nothing: `done()` then takes no argument). The receiver must outlive the
    // task or cancel it first, on the receiver's thread.
    template <class Work, class Done>
    std::shared_ptr<Task> run(QObject* receiver, Work work, Done done)
    {
        auto task = std::make_shared<Task>();
        task->m_run = [this, receiver, work = std::move(work), done = std::move(done)](
                          const std::shared_ptr<Task>& self) mutable {
            using Result = std::invoke_result_t<Work&, const std::atomic<bool>&>;
            if constexpr (std::is_void_v<Result>) {
                work(self->m_cancelled);
                handOver(self, receiver, [done = std::move(done)]() mutable { done(); });
            } else {
                Result result = work(self->m_cancelled);
                handOver(
                    self, receiver, [done = std::move(done), result = std::move(result)]() mutable {
                        done(std::move(result));
                    });
            }
        };
        enqueue(task);
        return task;
    }

    // Runs `work` on a worker, with nothing handed back.
    std::shared_ptr<Task> run(std::function<void()> work);

    // Safe with a null task or one already finished.
    void cancel(const std::shared_ptr<Task>& task);
    void cancelAll();
    // Something waits or runs.
    bool busy() const;
    // Waits until nothing waits or runs.
    void waitUntilIdle();

private:
    void enqueue(const std::shared_ptr<Task>& task);
    void loop();
    template <class Handed>
    void handOver(const std::shared_ptr<Task>& task, QObject* receiver, Handed&& handed)
    {
        // Cancelling takes this lock too: a task not cancelled here still has its receiver.
        std::lock_guard lock(m_mutex);
        if (m_stop || task->m_cancelled.load() || !receiver)
            return;
        postTo(receiver, [task, handed = std::forward<Handed>(handed)]() mutable {
            // Cancelled on the receiver's thread after it was posted: dropped.
            if (!task->m_cancelled.load())
                handed();
        });
    }

    const int m_limit;
    const Priority m_priority;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::shared_ptr<Task>> m_queue; // guarded by m_mutex, as are the three below
    int m_running = 0;
    int m_waiting = 0; // threads waiting for work
    bool m_stop = false;
    std::vector<std::thread> m_threads; // the owner's thread alone
};

} // namespace threads
