#pragma once

#include "pelloro/input/RawReport.h"
#include "pelloro/input/EvdevFrameBuilder.h"
#include "pelloro/input/linux/UniqueFd.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace pelloro::input {

/// Reads a Linux input device's events (`struct input_event` records) from a
/// file descriptor and turns them into reports (see `EvdevFrameBuilder`).
///
/// The descriptor is usually an opened /dev/input/event* node, but anything
/// that carries the same records will do (a pipe, a socket), which is how
/// tests and measurements feed it: records split across reads are joined.
///
/// Times: the reader asks the kernel to stamp events with CLOCK_MONOTONIC. When
/// the descriptor refuses (it is no input device, or an old kernel), the stamps
/// stay on the kernel's default clock, CLOCK_REALTIME, and are moved onto the
/// monotonic clock by the difference between the two clocks, read once per
/// read (so a step of the wall clock moves only the events stamped before it
/// and read after it). Buttons held when it starts, and again after an
/// overrun, are asked of the device; a descriptor that cannot tell starts with
/// none held.
class EvdevReader {
public:
    /// The monotonic clock less the real-time clock, in microseconds, now.
    using ClockOffset = std::function<std::int64_t()>;
    static std::int64_t systemClockOffset();

    enum class ReadStatus : std::uint8_t {
        /// Records were read; more may be waiting.
        read,
        /// Nothing was waiting.
        idle,
        /// The other end closed (a feed that ended).
        closed,
        /// The device is gone (unplugged).
        gone,
        /// Reading failed otherwise; `lastError()` says how.
        failed,
    };

    explicit EvdevReader(UniqueFd fd, DeviceIndex device, ClockOffset clockOffset = systemClockOffset);

    int fd() const { return _fd.get(); }
    /// Whether the kernel stamps this device's events on the monotonic clock.
    bool monotonicStamps() const { return _monotonicStamps; }
    /// The errno of the last failed read.
    int lastError() const { return _lastError; }

    /// One read() of the descriptor (which should not block); appends the
    /// reports of the frames it completes to `reports`.
    ReadStatus read(std::vector<RawReport>& reports);
    /// Overruns (SYN_DROPPED) since the last call.
    std::uint64_t takeOverruns() { return _frames.takeOverruns(); }

private:
    static constexpr std::size_t recordBytes = 24;
    static constexpr std::size_t bufferRecords = 128;

    UniqueFd _fd;
    ClockOffset _clockOffset;
    bool _monotonicStamps = false;
    EvdevFrameBuilder _frames;
    std::array<std::byte, recordBytes * bufferRecords> _buffer{};
    /// Bytes of a record that a previous read left incomplete, at the buffer's start.
    std::size_t _partial = 0;
    int _lastError = 0;
};

} // namespace pelloro::input
