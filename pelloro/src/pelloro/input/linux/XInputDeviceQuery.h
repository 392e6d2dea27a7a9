#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <string>

namespace pelloro::input {

/// What the X server says about one of its input devices.
struct XInputDeviceFacts {
    /// The server's name for it; "X input device" and its number when the
    /// server names none (or cannot be asked).
    std::string name;
    /// Its first two axes are absolute (a tablet, a touch screen): its motion
    /// is positions, not counts.
    bool absolute = false;
};

/// Asks the server about device `id` (XIQueryDevice), waiting for the answer.
XInputDeviceFacts queryXInputDevice(xcb_connection_t* connection, std::uint16_t id);

} // namespace pelloro::input
