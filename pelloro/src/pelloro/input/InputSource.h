#pragma once

#include <cstdint>
#include <string>

namespace pelloro::input {

class ReportQueue;

/// Where a source's reports and times come from; says what the times mean.
enum class SourceKind : std::uint8_t {
    /// Linux input events read from /dev/input: stamped by the kernel when the
    /// report reached this computer, in 1 µs steps.
    kernelEvents,
    /// XInput2 raw events: stamped when they reached Pelloro.
    x11Raw,
    /// Windows Raw Input: stamped with the performance counter when the message
    /// reached Pelloro.
    rawInput,
    /// A recording read from a file, with the times it carries.
    recording,
};

/// Why a source delivers nothing (or no longer delivers).
enum class SourceProblem : std::uint8_t {
    none,
    /// The system has no such source here (no X display, Wayland without access
    /// to the input devices, an older Windows).
    unavailable,
    /// The devices exist but may not be read (no permission).
    noPermission,
    /// No pointing device found.
    noDevice,
    /// Every device it was reading went away (unplugged).
    deviceGone,
    /// Reading failed for another reason (`detail` says which).
    failed,
};

/// A precise source of mouse reports: reads on a thread of its own and hands
/// what it reads, in batches, to a `ReportQueue` that the interface thread
/// drains. Stopping (or destroying) it ends and joins that thread.
class InputSource {
public:
    virtual ~InputSource() = default;

    virtual SourceKind kind() const = 0;
    /// Starts reading into `queue`, which must outlive the source or its
    /// `stop()`. False when the source cannot run here; `problem()` then says why.
    virtual bool start(ReportQueue& queue) = 0;
    /// Stops reading and joins the thread; safe to call twice.
    virtual void stop() = 0;
    /// The latest problem; `SourceProblem::none` while reading.
    virtual SourceProblem problem() const = 0;
    /// The system's own words for the problem, if any (for a log, not for the user).
    virtual std::string detail() const = 0;
    /// Now, in microseconds on the clock its reports are timed by, so that those
    /// times can be set beside another clock's.
    virtual std::int64_t nowMicros() const = 0;
};

} // namespace pelloro::input
