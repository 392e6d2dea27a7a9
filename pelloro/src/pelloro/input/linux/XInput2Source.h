#pragma once

#include "pelloro/input/InputSource.h"
#include "pelloro/input/SourceStatus.h"
#include "pelloro/input/linux/MonotonicClock.h"

#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace pelloro::input {

class StopSignal;
class XInput2Connection;

/// Reads XInput 2 raw events (XI_RawMotion, XI_RawButtonPress,
/// XI_RawButtonRelease on the root window) on an X connection and a thread of
/// its own, so it sees the pointer's devices wherever the pointer is, and
/// before the server accelerates the motion.
///
/// Each report is stamped with the monotonic clock, in microseconds, when its
/// event reached Pelloro (events read together share a stamp): the server's own
/// times are whole milliseconds, too coarse to tell 1000 from 2000 reports a
/// second. Devices are the server's slave devices (the event's source), named
/// as the server names them. Raw motion's first two axes are the device's
/// counts before acceleration (drivers may scale them: libinput's are
/// normalised to 1000 counts per inch where it knows the device's resolution),
/// summed into whole counts with the fractions carried over; a device whose
/// axes are absolute (a tablet) gives reports flagged `absolute` instead.
/// Buttons 1, 2, 3, 8 and 9 are left, middle, right, back and forward; presses
/// of 4 and 5 are wheel notches up and down, of 6 and 7 notches left and right.
///
/// A broken connection (the server went away) stops reading with the problem
/// `failed`; the process goes on.
///   XInput2Source source;
///   if (source.connect()) source.start(queue);
class XInput2Source final : public InputSource {
public:
    /// `displayName` empty: the display the environment names ($DISPLAY).
    explicit XInput2Source(std::string displayName = {});
    ~XInput2Source() override;
    XInput2Source(const XInput2Source&) = delete;
    XInput2Source& operator=(const XInput2Source&) = delete;

    /// Opens the source's own connection and checks that the server speaks
    /// XInput 2.2; false, with `problem()` saying why, when it cannot. `start`
    /// connects when this has not been called.
    bool connect();
    /// Whether the server is XWayland (after `connect`), whose raw events come
    /// only while the pointer is over an X client's window.
    bool xwayland() const { return _xwayland; }

    SourceKind kind() const override { return SourceKind::x11Raw; }
    bool start(ReportQueue& queue) override;
    void stop() override;
    SourceProblem problem() const override { return _status.problem(); }
    std::string detail() const override { return _status.detail(); }
    std::int64_t nowMicros() const override { return monotonicMicros(); }

private:
    const std::string _displayName;
    std::unique_ptr<XInput2Connection> _connection;
    std::unique_ptr<StopSignal> _stop;
    std::thread _thread;
    bool _xwayland = false;
    SourceStatus _status;
};

} // namespace pelloro::input
