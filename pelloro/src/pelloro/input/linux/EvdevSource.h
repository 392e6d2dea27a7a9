#pragma once

#include "pelloro/input/InputSource.h"
#include "pelloro/input/SourceStatus.h"
#include "pelloro/input/linux/EvdevDevices.h"
#include "pelloro/input/linux/EvdevReader.h"
#include "pelloro/input/linux/MonotonicClock.h"
#include "pelloro/input/linux/StopSignal.h"

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace pelloro::input {

class ReadableWait;

/// Reads Linux input devices (/dev/input/event*) on a thread of its own: one
/// wait over every device and a stop signal, each ready device read once per
/// round (everything it holds, up to a kernel buffer's worth, in one read), the
/// round's reports handed to the queue in one batch.
///
/// It reads the devices it is given, which may be test feeds (pipes carrying
/// input_event records) as well as opened nodes; with `watchFolder`, pointing
/// devices that appear there later (watched with inotify, retried when udev
/// changes their permissions) are read too. A device whose node goes away
/// (ENODEV) or whose feed ends is dropped; when none is left the problem is
/// `deviceGone` (until another appears), or `failed` when the last one failed
/// to read. Overruns of the kernel's buffer are counted as lost reports.
///   EvdevSource source(std::move(scanPointingDevices().devices), "/dev/input");
///   source.start(queue); ... source.stop();
class EvdevSource final : public InputSource {
public:
    explicit EvdevSource(std::vector<EvdevDevice> devices, std::string watchFolder = {},
                         EvdevReader::ClockOffset clockOffset = EvdevReader::systemClockOffset);
    ~EvdevSource() override;
    EvdevSource(const EvdevSource&) = delete;
    EvdevSource& operator=(const EvdevSource&) = delete;

    SourceKind kind() const override { return SourceKind::kernelEvents; }
    bool start(ReportQueue& queue) override;
    void stop() override;
    SourceProblem problem() const override { return _status.problem(); }
    std::string detail() const override { return _status.detail(); }
    std::int64_t nowMicros() const override { return monotonicMicros(); }

private:
    struct Device {
        EvdevReader reader;
        dev_t number = 0;
        DeviceIndex index = 0;
        std::string name;
        bool announced = false;
        bool ended = false;
    };

    void _run(ReportQueue& queue);
    void _addDevice(EvdevDevice device);
    /// Waits for the devices from `from` on too; one the wait refuses ends.
    void _watchDevices(ReadableWait& wait, std::size_t from);
    /// Drops the devices that ended; says so when none is left.
    void _dropEnded(ReadableWait& wait, ReportQueue& queue);
    void _announceDevices(ReportQueue& queue);
    /// Reads a ready device once; false when it is to be dropped.
    bool _readDevice(Device& device, std::vector<RawReport>& reports, ReportQueue& queue);
    void _takeNewNodes();

    const std::string _watchFolder;
    const EvdevReader::ClockOffset _clockOffset;
    std::vector<std::unique_ptr<Device>> _devices;
    DeviceIndex _nextIndex = 0;
    UniqueFd _watch;
    /// Why the device dropped last went: the problem once none is left.
    SourceProblem _lastEnd = SourceProblem::deviceGone;
    std::string _lastEndDetail;
    std::optional<StopSignal> _stop;
    std::thread _thread;
    SourceStatus _status;
};

} // namespace pelloro::input
