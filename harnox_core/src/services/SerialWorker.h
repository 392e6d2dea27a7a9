#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace harnox {

/// Runs jobs one after another, in the order they were posted, on one background
/// thread of its own.
///
/// Destroying the worker waits, at most `drainTimeout`, for the jobs already
/// posted; jobs still running after that are left to finish (or be cut off when
/// the process ends) on their own: they own everything they use.
class SerialWorker {
public:
    explicit SerialWorker(std::chrono::milliseconds drainTimeout);
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    void post(std::function<void()> job);

private:
    struct Queue;
    std::shared_ptr<Queue> _queue;
    std::chrono::milliseconds _drainTimeout;
};

} // namespace harnox
