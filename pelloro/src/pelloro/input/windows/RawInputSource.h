#pragma once

#include "pelloro/input/InputSource.h"
#include "pelloro/input/SourceStatus.h"
#include "pelloro/input/windows/PerformanceCounter.h"

#include <windows.h>

#include <future>
#include <memory>
#include <string>
#include <thread>

namespace pelloro::input {

/// Reads Windows Raw Input from mice on a thread of its own, which owns the
/// process's raw-input target window (see `RawInputWindow`).
///
/// Each message is stamped with the performance counter, in microseconds, when
/// the thread takes it; when messages back up (4 or 8 kHz mice), everything
/// waiting is read at once and shares the stamp of that moment (see
/// `RawInputReader`). Input that arrives while another program has the focus
/// is flagged `background`: Windows may deliver it at a lower rate.
///
/// Stopping sets an event the thread waits on beside its messages: a posted
/// message could be refused while a flood fills the thread's queue.
///   RawInputSource source;
///   source.start(queue); ... source.stop();
class RawInputSource final : public InputSource {
public:
    RawInputSource();
    ~RawInputSource() override;
    RawInputSource(const RawInputSource&) = delete;
    RawInputSource& operator=(const RawInputSource&) = delete;

    SourceKind kind() const override { return SourceKind::rawInput; }
    bool start(ReportQueue& queue) override;
    void stop() override;
    SourceProblem problem() const override { return _status.problem(); }
    std::string detail() const override { return _status.detail(); }
    std::int64_t nowMicros() const override { return performanceCounterMicros(); }

private:
    struct HandleCloser {
        using pointer = HANDLE;
        void operator()(HANDLE handle) const { CloseHandle(handle); }
    };

    /// Runs on the thread; `started` learns as soon as the window is in place,
    /// or failed to be.
    void _run(ReportQueue& queue, std::promise<bool>& started);

    std::unique_ptr<HANDLE, HandleCloser> _stop;
    std::thread _thread;
    SourceStatus _status;
};

} // namespace pelloro::input
