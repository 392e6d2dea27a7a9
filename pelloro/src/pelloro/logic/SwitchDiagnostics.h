#pragma once

#include "pelloro/logic/RingBuffer.h"
#include "pelloro/logic/SwitchInput.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace pelloro {

/// What the diagnostics know about one button. Times are microseconds.
struct ButtonReport {
    std::int64_t presses = 0;
    std::int64_t releases = 0;
    /// Press to release of the same button; the median is over the latest
    /// `SwitchDiagnostics::holdSampleCapacity` holds, the extremes over all of them.
    std::optional<std::int64_t> shortestHoldMicros;
    std::optional<std::int64_t> medianHoldMicros;
    std::optional<std::int64_t> longestHoldMicros;
    /// The shortest release to press of this button.
    std::optional<std::int64_t> shortestGapMicros;
    /// Presses that followed this button's release within the bounce window.
    std::int64_t chatter = 0;
    std::optional<std::int64_t> shortestBounceMicros;

    bool operator==(const ButtonReport&) const = default;
};

/// What the diagnostics know about the wheel.
struct WheelReport {
    std::int64_t up = 0;
    std::int64_t down = 0;
    std::int64_t left = 0;
    std::int64_t right = 0;
    /// Notches against the previous notch on the same axis within 50 ms.
    std::int64_t reversals = 0;

    bool horizontal() const { return left + right > 0; }
    bool operator==(const WheelReport&) const = default;
};

/// Watches the switches of a mouse: fed with time-stamped presses, releases and
/// wheel notches, it counts bounces (chatter), hold times, gaps and wheel
/// reversals per source and keeps a log of the latest events.
///
/// Recording does no allocation and takes constant time, so a stuck button or a
/// spinning wheel cannot make it fall behind or grow: the log keeps the latest
/// `logCapacity` events, and the hold-time median the latest
/// `holdSampleCapacity` holds per button.
///
/// Events are taken in the order they arrive. A time earlier than the previous
/// one of the same source (a clock set back, events out of order) gives a
/// negative gap in the log and is never counted as a bounce, a hold or a gap.
///   SwitchDiagnostics d;                     // bounce window 60 ms
///   d.press(SwitchButton::left, 0);
///   d.release(SwitchButton::left, 80'000);
///   d.press(SwitchButton::left, 84'200);     // 4.2 ms after the release
///   d.button(SwitchButton::left).chatter == 1
class SwitchDiagnostics {
public:
    static constexpr std::size_t logCapacity = 10'000;
    static constexpr std::size_t holdSampleCapacity = 10'000;
    static constexpr std::int64_t defaultBounceWindowMs = 60;
    static constexpr std::int64_t minBounceWindowMs = 5;
    static constexpr std::int64_t maxBounceWindowMs = 150;
    static constexpr std::int64_t reversalWindowMicros = 50'000;

    explicit SwitchDiagnostics(std::int64_t bounceWindowMs = defaultBounceWindowMs);

    /// Clamps to 5..150 ms. Applies from the next press on; presses already
    /// judged keep their verdict.
    void setBounceWindowMs(std::int64_t bounceWindowMs);
    std::int64_t bounceWindowMs() const { return _bounceWindowMs; }

    void press(SwitchButton button, std::int64_t timeMicros);
    void release(SwitchButton button, std::int64_t timeMicros);
    void notch(WheelDirection direction, std::int64_t timeMicros);
    /// Forgets every event and figure; the bounce window stays.
    void clear();

    ButtonReport button(SwitchButton button) const;
    WheelReport wheel() const { return _wheel; }
    /// The logged events; `log().newest(0)` is the latest.
    const RingBuffer<LoggedInput>& log() const { return _log; }
    /// The time of the first event since the start or the last clear.
    std::optional<std::int64_t> startMicros() const { return _startMicros; }
    /// Changes with every recorded event and every clear, so that a view can
    /// tell whether it has anything new to show.
    std::uint64_t revision() const { return _revision; }

private:
    struct ButtonState {
        ButtonReport report;
        std::optional<std::int64_t> downSince;
        std::optional<std::int64_t> releasedAt;
        std::optional<std::int64_t> lastEventAt;
    };
    struct AxisState {
        std::optional<WheelDirection> lastDirection;
        std::int64_t lastAt = 0;
    };

    void _append(InputSource source, InputAction action, std::int64_t timeMicros, std::optional<std::int64_t>& lastAt,
               bool flagged);

    std::int64_t _bounceWindowMs;
    std::array<ButtonState, allSwitchButtons.size()> _buttons{};
    std::array<RingBuffer<std::int64_t>, allSwitchButtons.size()> _holds;
    WheelReport _wheel;
    AxisState _vertical;
    AxisState _horizontal;
    std::optional<std::int64_t> _lastNotchAt;
    RingBuffer<LoggedInput> _log{logCapacity};
    std::optional<std::int64_t> _startMicros;
    std::uint64_t _revision = 0;
};

} // namespace pelloro
