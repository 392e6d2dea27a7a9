#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace pelloro {

/// The mouse buttons the switch diagnostics watch, in the order they are shown.
enum class SwitchButton : std::uint8_t { left, right, middle, back, forward };
inline constexpr std::array<SwitchButton, 5> allSwitchButtons = {
    SwitchButton::left, SwitchButton::right, SwitchButton::middle, SwitchButton::back, SwitchButton::forward,
};

/// One notch of the wheel. Up and down turn the wheel, left and right tilt it
/// (or turn a second wheel).
enum class WheelDirection : std::uint8_t { up, down, left, right };

/// Where a logged event came from: one of the buttons or the wheel.
enum class InputSource : std::uint8_t { left, right, middle, back, forward, wheel };

/// What happened: a button went down or up, or the wheel moved one notch.
enum class InputAction : std::uint8_t { down, up, notchUp, notchDown, notchLeft, notchRight };

constexpr InputSource sourceOf(SwitchButton button)
{
    return static_cast<InputSource>(button);
}

constexpr InputAction actionOf(WheelDirection direction)
{
    return static_cast<InputAction>(static_cast<int>(InputAction::notchUp) + static_cast<int>(direction));
}

/// The marker of a logged gap that does not exist (the first event of its source).
inline constexpr std::int64_t noGap = std::numeric_limits<std::int64_t>::min();

/// One event as the log keeps it. Times are microseconds on the app's clock.
struct LoggedInput {
    std::int64_t timeMicros = 0;
    /// To the previous event of the same source (either direction for a button,
    /// any notch for the wheel); `noGap` when there was none since the last clear.
    std::int64_t gapMicros = noGap;
    InputSource source = InputSource::left;
    InputAction action = InputAction::down;
    /// A press that came within the bounce window of the same button's release,
    /// or a notch against the previous one within the reversal window.
    bool flagged = false;

    bool operator==(const LoggedInput&) const = default;
};

/// Stable lower-case names used by the export files: "left", "wheel", "down",
/// "notch-up" and so on.
std::string_view exportName(InputSource source);
std::string_view exportName(InputAction action);

} // namespace pelloro
