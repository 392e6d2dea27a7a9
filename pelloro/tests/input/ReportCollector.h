#pragma once

#include "pelloro/input/ReportQueue.h"

#include <chrono>
#include <functional>
#include <thread>

namespace pelloro::input {

/// Everything a source handed to a queue so far, taken the way the interface
/// thread takes it, for tests of live sources.
class ReportCollector {
public:
    explicit ReportCollector(ReportQueue& queue) : _queue(queue) {}

    /// Takes from the queue until `done` holds for what was collected, or a
    /// generous time has passed (the machine may be busy); true when `done` held.
    bool collectUntil(const std::function<bool(const ReportBatch&)>& done,
                      std::chrono::milliseconds patience = std::chrono::seconds(20))
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        for (;;) {
            take();
            if (done(_all)) {
                return true;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    void take()
    {
        _queue.take(_batch);
        _all.devices.insert(_all.devices.end(), _batch.devices.begin(), _batch.devices.end());
        _all.reports.insert(_all.reports.end(), _batch.reports.begin(), _batch.reports.end());
        _all.dropped += _batch.dropped;
        _all.lost += _batch.lost;
        _all.problem = _batch.problem;
    }

    const ReportBatch& all() const { return _all; }

private:
    ReportQueue& _queue;
    ReportBatch _batch;
    ReportBatch _all;
};

} // namespace pelloro::input
