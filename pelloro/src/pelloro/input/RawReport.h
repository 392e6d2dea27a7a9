#pragma once

#include <cstdint>
#include <string>

namespace pelloro::input {

/// Which device a report came from: a number the source hands out when it first
/// sees the device, stable for as long as the source runs.
using DeviceIndex = std::uint32_t;

/// The five buttons as bits, in the order of `SwitchButton`.
namespace buttonBit {
inline constexpr std::uint8_t left = 1u << 0;
inline constexpr std::uint8_t right = 1u << 1;
inline constexpr std::uint8_t middle = 1u << 2;
inline constexpr std::uint8_t back = 1u << 3;
inline constexpr std::uint8_t forward = 1u << 4;
} // namespace buttonBit

/// What else is true of a report.
namespace reportFlag {
/// The motion is an absolute position, not relative counts (a tablet, a touch
/// screen, a remote session): it says nothing about a mouse sensor. Such a
/// report carries no counts (`dx` and `dy` are 0).
inline constexpr std::uint8_t absolute = 1u << 0;
/// It arrived while Pelloro was not the foreground window; Windows may then
/// deliver fewer reports than the mouse sends.
inline constexpr std::uint8_t background = 1u << 1;
} // namespace reportFlag

/// One report of a pointing device as its source delivered it: everything the
/// device said at one moment (a kernel input frame, one raw-input message).
struct RawReport {
    /// On the source's monotonic clock, in microseconds.
    std::int64_t timeMicros = 0;
    DeviceIndex device = 0;
    /// Relative counts as the device reported them, before any acceleration.
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    /// Buttons (`buttonBit`) that went down, and that went up, in this report.
    std::uint8_t pressed = 0;
    std::uint8_t released = 0;
    /// Wheel notches: positive turns away from the user; tilted or second
    /// wheel, positive to the right.
    std::int16_t wheel = 0;
    std::int16_t hwheel = 0;
    std::uint8_t flags = 0;

    bool moved() const { return dx != 0 || dy != 0; }
    bool operator==(const RawReport&) const = default;
};

/// A device as the source names it.
struct DeviceInfo {
    DeviceIndex index = 0;
    /// The name the system gives it (UTF-8); never empty.
    std::string name;

    bool operator==(const DeviceInfo&) const = default;
};

} // namespace pelloro::input
