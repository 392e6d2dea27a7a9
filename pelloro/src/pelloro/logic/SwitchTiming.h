#pragma once

#include "pelloro/input/LiveInput.h"

#include <cstdint>

namespace pelloro {

/// What times the switch diagnostics' presses: the precise source, or the
/// window system's events and why.
enum class SwitchTiming : std::uint8_t {
    /// The precise source's reports.
    precise,
    /// The window system's events: the system offers no precise source, or it
    /// may not read one, or it has no mouse to read.
    noSource,
    /// The window system's events while every mouse the source read is unplugged.
    sourceUnplugged,
    /// The window system's events after reading the source failed.
    sourceFailed,
    /// The window system's events, as the source does not see presses over
    /// Pelloro's window (XWayland's raw events with Pelloro a Wayland client, or
    /// presses that came there and never through the source).
    sourceBlind,
};

/// The timing that `state` allows; `sourceSeesWindow` says whether the
/// source's reports include the presses over Pelloro's own window.
SwitchTiming switchTiming(const input::LiveSourceState& state, bool sourceSeesWindow);

} // namespace pelloro
