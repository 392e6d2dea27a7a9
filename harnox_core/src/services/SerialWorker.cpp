#include "services/SerialWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace harnox {

struct SerialWorker::Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    bool stopping = false;
    std::thread thread;

    void run()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stopping || !jobs.empty(); });
            if (jobs.empty()) {
                return;
            }
            auto job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
            lock.unlock();
            job(); // jobs catch their own errors
            job = nullptr;
            lock.lock();
            busy = false;
            changed.notify_all();
        }
    }
};

SerialWorker::SerialWorker(std::chrono::milliseconds drainTimeout)
    : _queue(std::make_shared<Queue>()), _drainTimeout(drainTimeout)
{
    // The thread holds the queue too, so that it stays valid if it outlives us.
    _queue->thread = std::thread([queue = _queue] { queue->run(); });
}

SerialWorker::~SerialWorker()
{
    std::unique_lock lock(_queue->mutex);
    _queue->stopping = true;
    _queue->changed.notify_all();
    const bool drained = _queue->changed.wait_for(lock, _drainTimeout, [&] {
        return _queue->jobs.empty() && !_queue->busy;
    });
    if (!drained) {
        // Whatever is still queued is dropped; the job that is running finishes
        // on its own.
        _queue->jobs.clear();
    }
    lock.unlock();
    if (drained) {
        _queue->thread.join();
    } else {
        _queue->thread.detach();
    }
}

void SerialWorker::post(std::function<void()> job)
{
    {
        std::lock_guard lock(_queue->mutex);
        _queue->jobs.push_back(std::move(job));
    }
    _queue->changed.notify_all();
}

} // namespace harnox
