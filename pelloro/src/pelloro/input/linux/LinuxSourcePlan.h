#pragma once

#include "pelloro/input/InputSource.h"

#include <cstddef>
#include <cstdint>

namespace pelloro::input {

/// What the Linux source choice is made from.
struct LinuxInputFacts {
    /// Pointing devices Pelloro can read, and those it may not read.
    std::size_t readablePointing = 0;
    std::size_t deniedPointing = 0;
    /// Whether the environment names an X display ($DISPLAY).
    bool xDisplay = false;
};

/// Which source to try, and what to say when it cannot run.
struct LinuxSourcePlan {
    enum class Source : std::uint8_t { kernelEvents, x11Raw, none };
    Source source = Source::none;
    /// The problem when no source runs (`none`, or the X server turned out
    /// not to be usable).
    SourceProblem problemWithoutSource = SourceProblem::unavailable;
    bool deviceAccessWouldHelp = false;
};

/// The input devices themselves when one can be read (the kernel's times);
/// otherwise XInput 2 when an X display is named (under Wayland that is
/// XWayland); otherwise nothing: `noPermission` when pointing devices exist
/// that may not be read, `unavailable` when not.
LinuxSourcePlan planLinuxSource(const LinuxInputFacts& facts);

} // namespace pelloro::input
