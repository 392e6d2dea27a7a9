/*
 * Gathers what the source's thread delivers in `_pending`, under `_mutex`, until `take` moves it
 * out. Additions end in `_markPending`, which calls `_wake` once and then stays quiet until a take
 * resets `_woken`.
 */
#include "pelloro/input/ReportQueue.h"

#include <algorithm>
#include <utility>

namespace pelloro::input {

// `problem` is left alone: `take` overwrites it anyway. The emptied vectors keep their memory,
// which the swap in `take` hands back to the source's side.
void ReportBatch::clear()
{
    devices.clear();
    reports.clear();
    dropped = 0;
    lost = 0;
}

ReportQueue::ReportQueue(std::size_t capacity, std::function<void()> wake)
    : _capacity(capacity), _wake(std::move(wake))
{
}

void ReportQueue::addDevice(DeviceInfo device)
{
    std::unique_lock lock(_mutex);
    _pending.devices.push_back(std::move(device));
    _markPending(lock);
}

void ReportQueue::push(const RawReport& report)
{
    push(std::span<const RawReport>(&report, 1));
}

void ReportQueue::push(std::span<const RawReport> reports)
{
    if (reports.empty()) {
        return;
    }
    std::unique_lock lock(_mutex);
    // The inner `min` keeps the subtraction from wrapping. With capacity 65536 and 65530 waiting,
    // a push of 10 keeps the first 6 and counts 4 as dropped.
    const std::size_t room = _capacity - std::min(_capacity, _pending.reports.size());
    const std::size_t kept = std::min(room, reports.size());
    _pending.reports.insert(_pending.reports.end(), reports.begin(), reports.begin() + static_cast<std::ptrdiff_t>(kept));
    _pending.dropped += reports.size() - kept;
    _markPending(lock);
}

void ReportQueue::countLost(std::uint64_t reports)
{
    if (reports == 0) {
        return;
    }
    std::unique_lock lock(_mutex);
    _pending.lost += reports;
    _markPending(lock);
}

void ReportQueue::setProblem(SourceProblem problem)
{
    std::unique_lock lock(_mutex);
    if (_pending.problem == problem) {
        return;
    }
    _pending.problem = problem;
    _markPending(lock);
}

bool ReportQueue::take(ReportBatch& batch, bool takesAgainSoon)
{
    batch.clear();
    const std::scoped_lock lock(_mutex);
    std::swap(batch.devices, _pending.devices);
    std::swap(batch.reports, _pending.reports);
    batch.dropped = std::exchange(_pending.dropped, 0);
    batch.lost = std::exchange(_pending.lost, 0);
    // Copied, not reset: a problem lasts until the source sets another.
    batch.problem = _pending.problem;
    // A changed problem alone does not count, so the result can be false while `batch.problem` is
    // new.
    const bool took = !batch.reports.empty() || !batch.devices.empty() || batch.dropped != 0 || batch.lost != 0;
    // An interface thread that comes back by itself needs no wake-up until a
    // take finds the source quiet.
    _woken = takesAgainSoon && took;
    return took;
}

void ReportQueue::_markPending(std::unique_lock<std::mutex>& lock)
{
    if (_woken || !_wake) {
        return;
    }
    // Set before unlocking; set afterwards, it could overwrite the reset of a take that ran in
    // between, and later pushes would wake nobody.
    _woken = true;
    // Called outside the lock: the interface thread may take at once.
    lock.unlock();
    _wake();
}

} // namespace pelloro::input
