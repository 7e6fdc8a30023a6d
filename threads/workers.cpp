#include "threads/workers.h"

#include <algorithm>

#if defined(Q_OS_LINUX)
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace threads {

namespace {

void lowerThisThread()
{
#if defined(Q_OS_LINUX)
    // The thread runs only when the program's other threads have nothing to run: the
    // interface thread, and the threads it hands a large paint to, take a processor back
    // the moment they wake, where a lower nice value could still keep them waiting for
    // the running thread's turn to end (a few milliseconds each time). Between programs
    // the system shares the processors by session first (Linux's autogroup), so other
    // programs are not favoured by it. Without the policy, ten more nice steps.
    const sched_param idle {};
    if (sched_setscheduler(0, SCHED_IDLE, &idle) == 0)
        return;
    const auto self = static_cast<id_t>(gettid());
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, self);
    if (errno == 0)
        setpriority(PRIO_PROCESS, self, std::min(now + 10, 19));
#endif
}

} // namespace

Workers::Workers(int threads, Priority priority)
    : m_limit(std::max(1, threads))
    , m_priority(priority)
{ }

Workers::~Workers()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        for (const auto& task : m_queue)
            task->m_cancelled = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

std::shared_ptr<Task> Workers::run(std::function<void()> work)
{
    return run(
        nullptr, [work = std::move(work)](const std::atomic<bool>&) { work(); }, [] {});
}

void Workers::enqueue(const std::shared_ptr<Task>& task)
{
    bool start = false;
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(task);
        start = m_waiting < int(m_queue.size()) && int(m_threads.size()) < m_limit;
    }
    if (start)
        m_threads.emplace_back([this] { loop(); });
    m_wake.notify_one();
}

void Workers::cancel(const std::shared_ptr<Task>& task)
{
    if (!task)
        return;
    std::lock_guard lock(m_mutex);
    task->m_cancelled = true;
    m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), task), m_queue.end());
    if (m_queue.empty() && m_running == 0)
        m_idle.notify_all();
}

void Workers::cancelAll()
{
    std::lock_guard lock(m_mutex);
    for (const auto& task : m_queue)
        task->m_cancelled = true;
    m_queue.clear();
    if (m_running == 0)
        m_idle.notify_all();
}

bool Workers::busy() const
{
    std::lock_guard lock(m_mutex);
    return !m_queue.empty() || m_running > 0;
}

void Workers::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && m_running == 0; });
}

void Workers::loop()
{
    if (m_priority == Priority::Background)
        lowerThisThread();
    std::unique_lock lock(m_mutex);
    for (;;) {
        ++m_waiting;
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        --m_waiting;
        if (m_stop)
            return;
        std::shared_ptr<Task> task = std::move(m_queue.front());
        m_queue.pop_front();
        ++m_running;
        lock.unlock();
        task->m_run(task);
        // What the work captured goes with it here, not with the last copy of the task.
        task->m_run = nullptr;
        lock.lock();
        --m_running;
        if (m_queue.empty() && m_running == 0)
            m_idle.notify_all();
    }
}

} // namespace threads
