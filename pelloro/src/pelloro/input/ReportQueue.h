#pragma once

#include "pelloro/input/InputSource.h"
#include "pelloro/input/RawReport.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

namespace pelloro::input {

/// What the interface thread takes from a `ReportQueue` at once.
struct ReportBatch {
    /// Devices seen for the first time since the previous take.
    std::vector<DeviceInfo> devices;
    std::vector<RawReport> reports;
    /// Reports thrown away because the interface thread fell behind.
    std::uint64_t dropped = 0;
    /// Reports the source knows it lost before it could read them (the
    /// kernel's buffer overran).
    std::uint64_t lost = 0;
    /// The source's problem as of this take (`none` while it reads).
    SourceProblem problem = SourceProblem::none;

    void clear();
};

/// Hands reports from a source's thread to the interface thread: the source
/// pushes, the interface thread takes everything pending in one go.
///
/// Bounded: while more than `capacity` reports wait, further ones are dropped
/// and counted, so a source that floods while the interface is busy cannot
/// make memory grow. `wake`, when given, is called on the source's thread each
/// time the queue goes from empty to pending, so the interface thread can be
/// told once per batch rather than once per report; not at all while the
/// interface thread has said it takes again soon by itself (see `take`).
class ReportQueue {
public:
    static constexpr std::size_t defaultCapacity = 1u << 16;

    explicit ReportQueue(std::size_t capacity = defaultCapacity, std::function<void()> wake = {});

    ReportQueue(const ReportQueue&) = delete;
    ReportQueue& operator=(const ReportQueue&) = delete;

    // The source's side.
    void addDevice(DeviceInfo device);
    void push(const RawReport& report);
    void push(std::span<const RawReport> reports);
    void countLost(std::uint64_t reports);
    void setProblem(SourceProblem problem);

    // The interface thread's side: moves everything pending into `batch` (its
    // previous content is cleared; its buffers are reused); true when there was
    // anything (devices, reports, losses). With `takesAgainSoon` the interface
    // thread says it will take again soon anyway (it gathers on a timer that
    // runs on while reports come), so what is pushed meanwhile does not wake it;
    // unless this take found nothing: then the next push wakes it as before.
    bool take(ReportBatch& batch, bool takesAgainSoon = false);

private:
    void _markPending(std::unique_lock<std::mutex>& lock);

    const std::size_t _capacity;
    const std::function<void()> _wake;
    std::mutex _mutex;
    ReportBatch _pending;
    bool _woken = false;
};

} // namespace pelloro::input
