#include "pelloro/input/linux/XInputRawEvent.h"

#include <bit>
#include <cmath>
#include <cstddef>

namespace pelloro::input {
namespace {

// Whole counts out of `rest` plus `value`, the fraction kept in `rest`. A
// value that is no number, or absurdly large, is not counted.
std::int32_t takeCounts(double& rest, double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 1e9) {
        return 0;
    }
    rest += value;
    const double whole = std::trunc(rest);
    rest -= whole;
    return static_cast<std::int32_t>(whole);
}

double valueOf(const xcb_input_fp3232_t& fixed)
{
    return fixed.integral + static_cast<double>(fixed.frac) / 4294967296.0;
}

void addButton(RawReport& report, std::uint32_t button, bool press)
{
    std::uint8_t bit = 0;
    switch (button) {
    case 1:
        bit = buttonBit::left;
        break;
    case 2:
        bit = buttonBit::middle;
        break;
    case 3:
        bit = buttonBit::right;
        break;
    case 8:
        bit = buttonBit::back;
        break;
    case 9:
        bit = buttonBit::forward;
        break;
    case 4:
    case 5:
        report.wheel = static_cast<std::int16_t>(press ? (button == 4 ? 1 : -1) : 0);
        return;
    case 6:
    case 7:
        report.hwheel = static_cast<std::int16_t>(press ? (button == 7 ? 1 : -1) : 0);
        return;
    default:
        return;
    }
    (press ? report.pressed : report.released) |= bit;
}

bool addMotion(const xcb_input_raw_button_press_event_t& event, bool absolute, RawAxisRest& rest, RawReport& report)
{
    // The mask says which axes come, and the values follow, one for each axis
    // in the mask: first as the server moves the pointer, then raw. The
    // event's stated length bounds what is read.
    const std::uint32_t* mask = xcb_input_raw_button_press_valuator_mask(&event);
    std::size_t axes = 0;
    for (std::uint16_t word = 0; word < event.valuators_len; ++word) {
        axes += static_cast<std::size_t>(std::popcount(mask[word]));
    }
    const std::size_t needed = event.valuators_len * 4u + axes * 2u * sizeof(xcb_input_fp3232_t);
    if (needed > std::size_t{event.length} * 4u) {
        return false;
    }
    const xcb_input_fp3232_t* raw = xcb_input_raw_button_press_axisvalues_raw(&event);
    std::size_t at = 0;
    for (std::uint32_t axis = 0; axis < 2 && event.valuators_len > 0; ++axis) {
        if ((mask[0] & (1u << axis)) == 0) {
            continue;
        }
        if (absolute) {
            report.flags |= reportFlag::absolute;
        } else {
            double& axisRest = axis == 0 ? rest.x : rest.y;
            (axis == 0 ? report.dx : report.dy) = takeCounts(axisRest, valueOf(raw[at]));
        }
        ++at;
    }
    return true;
}

} // namespace

bool isRawInputEvent(std::uint16_t eventType)
{
    return eventType == XCB_INPUT_RAW_MOTION || eventType == XCB_INPUT_RAW_BUTTON_PRESS ||
           eventType == XCB_INPUT_RAW_BUTTON_RELEASE;
}

bool translateRawEvent(const xcb_input_raw_button_press_event_t& event, bool absolute, RawAxisRest& rest,
                       RawReport& report)
{
    if (event.event_type == XCB_INPUT_RAW_MOTION) {
        return addMotion(event, absolute, rest, report);
    }
    if (!isRawInputEvent(event.event_type)) {
        return false;
    }
    addButton(report, event.detail, event.event_type == XCB_INPUT_RAW_BUTTON_PRESS);
    return true;
}

} // namespace pelloro::input
