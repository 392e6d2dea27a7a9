#pragma once

#include "pelloro/input/RawReport.h"

#include <xcb/xinput.h>

#include <cstdint>

namespace pelloro::input {

/// The fractions of a device's raw motion not handed out as whole counts yet.
struct RawAxisRest {
    double x = 0;
    double y = 0;
};

/// Whether an XInput 2 event of this type is one the translation reads: raw
/// motion, raw button press, raw button release.
bool isRawInputEvent(std::uint16_t eventType);

/// Adds what a raw event says to `report` (its time and device are the
/// caller's). Raw motion's first two axes are the device's counts before
/// acceleration, summed into whole counts with the fractions carried in `rest`;
/// motion of an `absolute` device flags the report `absolute` instead. Buttons
/// 1, 2, 3, 8 and 9 are left, middle, right, back and forward; presses of 4 and
/// 5 are wheel notches up and down, of 6 and 7 notches left and right. False
/// for another event, and for one whose axes run past its stated length.
bool translateRawEvent(const xcb_input_raw_button_press_event_t& event, bool absolute, RawAxisRest& rest,
                       RawReport& report);

} // namespace pelloro::input
