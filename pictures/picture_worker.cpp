#include "pictures/picture_worker.h"

#include "threads/hand_over.h"

#include <QImageReader>

#include <algorithm>

namespace {

// The toolkit reads its own PNGs (a style's frames, a dialog's icons) by name, and the
// first such read loads every image plugin on the machine, with their libraries, to ask
// each whether it knows the file: tens of milliseconds the first time a window with a
// group box paints. Done here once, the interface thread finds them loaded.
void loadImagePlugins()
{
    QImageReader(QStringLiteral(":/arrow.png")).format();
}

} // namespace

PictureWorker& PictureWorker::instance()
{
    static PictureWorker worker;
    return worker;
}

PictureWorker::PictureWorker()
    : m_thread((setDecodeMemoryLimits(), [this] { run(); }))
{ }

void PictureWorker::loadImagePluginsAside()
{
    // A thread of its own, so that a queue of large pictures cannot hold the loading back.
    if (!m_pluginThread.joinable())
        m_pluginThread = std::thread(loadImagePlugins);
}

PictureWorker::~PictureWorker()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        for (const auto& job : m_queue)
            job->cancelled = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    m_thread.join();
    if (m_pluginThread.joinable())
        m_pluginThread.join();
}

void PictureWorker::submit(std::shared_ptr<DecodeJob> job)
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void PictureWorker::cancel(const std::shared_ptr<DecodeJob>& job)
{
    if (!job)
        return;
    std::lock_guard lock(m_mutex);
    job->cancelled = true;
    m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), job), m_queue.end());
    m_results.erase(std::remove_if(m_results.begin(), m_results.end(),
                        [&](const auto& r) { return r.first == job.get(); }),
        m_results.end());
}

DecodedPicture PictureWorker::take(const std::shared_ptr<DecodeJob>& job)
{
    std::lock_guard lock(m_mutex);
    const auto it = std::find_if(
        m_results.begin(), m_results.end(), [&](const auto& r) { return r.first == job.get(); });
    if (it == m_results.end())
        return {};
    DecodedPicture result = std::move(it->second);
    m_results.erase(it);
    return result;
}

void PictureWorker::run()
{
    for (;;) {
        std::shared_ptr<DecodeJob> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_stop)
                return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        DecodedPicture result = decodePicture(job->path, job->box, job->cancelled);
        {
            std::lock_guard lock(m_mutex);
            // Cancelling takes this lock too: a cancelled job's receiver may be gone by
            // now, and one not cancelled is still alive while the call is posted.
            if (!job->cancelled) {
                m_results.emplace_back(job.get(), std::move(result));
                threads::postTo(job->receiver, [job] { job->onDone(job); });
            }
        }
    }
}
