#pragma once

#include "pelloro/input/InputSource.h"

#include <memory>
#include <string>
#include <string_view>

namespace pelloro::input {

/// Where the Debian package puts the udev rule that lets the user at the seat
/// read pointing devices that report no keys (inactive until copied).
inline constexpr std::string_view deviceAccessRuleFile = "/usr/share/pelloro/70-pelloro-mouse.rules";

/// The one command that makes that rule active, for the view to show.
inline constexpr std::string_view deviceAccessCommand =
    "sudo cp /usr/share/pelloro/70-pelloro-mouse.rules /etc/udev/rules.d/ && "
    "sudo udevadm trigger --subsystem-match=input";

/// The most precise source this system offers, and what the view can tell the
/// user about it.
struct SourceChoice {
    /// The source, not started yet; null when none can run here (`problem`
    /// says why).
    std::unique_ptr<InputSource> source;
    /// What the source's times mean (see `SourceKind`); only with a source.
    SourceKind kind = SourceKind::kernelEvents;
    SourceProblem problem = SourceProblem::none;
    /// Linux: pointing devices exist that Pelloro may not read; with read access
    /// (`deviceAccessCommand`) it would take the kernel's own times from them.
    bool deviceAccessWouldHelp = false;
    /// Linux: the X server is XWayland, whose raw events come only while the
    /// pointer is over a window of an X client (Pelloro's own window only when
    /// it runs through XWayland too).
    bool limitedToXWindows = false;
    /// Linux: a Wayland session without an X server, where Pelloro may not read
    /// the input devices: there is no raw source at all.
    bool waylandWithoutX = false;
    /// The system's words about the choice (for a log, not for the user).
    std::string detail;
};

/// Chooses, on Linux, the input devices themselves when at least one pointing
/// device can be read, otherwise XInput2 raw events from the X server (none
/// under Wayland without an X server); on Windows, Raw Input. Probing opens
/// what the source will read (device files, an X connection), so the source
/// starts on exactly what was found.
SourceChoice chooseInputSource();

} // namespace pelloro::input
