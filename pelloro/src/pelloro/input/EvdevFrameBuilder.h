#pragma once

#include "pelloro/input/RawReport.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace pelloro::input {

/// Assembles a Linux input device's events into reports: the events up to a
/// SYN_REPORT are one frame, and a frame that tells anything (see
/// `saysSomething`) becomes one report, stamped with the frame's time. The
/// events may come from the device itself or from a recording of them, so the
/// builder depends on no platform (the codes are in `EvdevCodes.h`).
///
/// Read: REL_X and REL_Y counts, REL_WHEEL and REL_HWHEEL notches (the
/// high-resolution wheel events repeat them in finer steps and are not read),
/// BTN_LEFT, BTN_RIGHT, BTN_MIDDLE, BTN_SIDE or BTN_BACK (back), BTN_EXTRA or
/// BTN_FORWARD (forward); any absolute axis flags the frame `absolute`.
///
/// Overruns: after SYN_DROPPED the kernel has thrown away events, so everything
/// up to the next SYN_REPORT is discarded (it is an incomplete frame), the
/// overrun is counted, and the buttons the device holds are read again through
/// `buttonState`. Buttons are tracked as held or not: a press of a held button
/// or a release of a free one is not reported, so a button that went down
/// during an overrun is not pressed twice.
///   EvdevFrameBuilder frames(0, [] { return std::nullopt; });
///   frames.add(evdev::typeRel, evdev::relX, 3, 1'000, out);
///   frames.add(evdev::typeSyn, evdev::synReport, 0, 1'000, out);
///   out.back().dx == 3
class EvdevFrameBuilder {
public:
    /// The buttons (`buttonBit`) the device holds now; nothing when it cannot be asked.
    using ButtonState = std::function<std::optional<std::uint8_t>()>;

    EvdevFrameBuilder(DeviceIndex device, ButtonState buttonState);

    /// Adds one event; a frame it completes is appended to `reports`.
    void add(std::uint16_t type, std::uint16_t code, std::int32_t value, std::int64_t timeMicros,
             std::vector<RawReport>& reports);

    /// Overruns seen since the last call. The kernel does not say how many
    /// reports an overrun cost, so each counts as one.
    std::uint64_t takeOverruns();

private:
    void _addKey(std::uint16_t code, std::int32_t value);
    void _addRelative(std::uint16_t code, std::int32_t value);
    void _endFrame(std::int64_t timeMicros, std::vector<RawReport>& reports);

    const DeviceIndex _device;
    const ButtonState _buttonState;
    RawReport _frame;
    std::uint8_t _held = 0;
    bool _dropping = false;
    std::uint64_t _overruns = 0;
};

} // namespace pelloro::input
