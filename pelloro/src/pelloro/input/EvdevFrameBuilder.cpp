/*
 * Turns a stream of kernel input events into reports, one per frame. Events gather in a pending
 * frame until a SYN_REPORT closes it, which is the one place where reports are appended. The held
 * buttons outlast the frame, since presses and releases are judged against them. An overrun
 * suspends the gathering until the next SYN_REPORT.
 */
#include "pelloro/input/EvdevFrameBuilder.h"

#include "pelloro/input/EvdevCodes.h"
#include "pelloro/input/ReportContent.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace pelloro::input {
namespace {

// Gives 0 for a code that is not a known button, which callers take as "ignore".
std::uint8_t buttonBitOf(std::uint16_t code)
{
    switch (code) {
    case evdev::btnLeft:
        return buttonBit::left;
    case evdev::btnRight:
        return buttonBit::right;
    case evdev::btnMiddle:
        return buttonBit::middle;
    case evdev::btnSide:
    case evdev::btnBack:
        return buttonBit::back;
    case evdev::btnExtra:
    case evdev::btnForward:
        return buttonBit::forward;
    default:
        return 0;
    }
}

// Sums without overflow: a device (or a crafted feed) may send any value.
template <typename T>
T saturatedSum(T total, std::int32_t value)
{
    // The sum is made in 64 bits and then clamped: for a 16-bit total, 32767 + 1 gives 32768 and
    // is stored as 32767.
    const std::int64_t sum = std::int64_t{total} + value;
    return static_cast<T>(std::clamp<std::int64_t>(sum, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

} // namespace

EvdevFrameBuilder::EvdevFrameBuilder(DeviceIndex device, ButtonState buttonState)
    : _device(device), _buttonState(std::move(buttonState))
{
    // Buttons already down at the start count as held, so their later release is reported.
    if (_buttonState) {
        _held = _buttonState().value_or(0);
    }
    _frame.device = _device;
}

void EvdevFrameBuilder::add(std::uint16_t type, std::uint16_t code, std::int32_t value, std::int64_t timeMicros,
                            std::vector<RawReport>& reports)
{
    if (type == evdev::typeSyn && code == evdev::synDropped) {
        _dropping = true;
        ++_overruns;
        return;
    }
    // Handled before the dropping check, because this event is what ends an overrun.
    if (type == evdev::typeSyn && code == evdev::synReport) {
        _endFrame(timeMicros, reports);
        return;
    }
    if (_dropping) {
        return;
    }
    switch (type) {
    case evdev::typeRel:
        _addRelative(code, value);
        break;
    case evdev::typeKey:
        _addKey(code, value);
        break;
    case evdev::typeAbs:
        _frame.flags |= reportFlag::absolute;
        break;
    default:
        break;
    }
}

std::uint64_t EvdevFrameBuilder::takeOverruns()
{
    return std::exchange(_overruns, 0);
}

void EvdevFrameBuilder::_addKey(std::uint16_t code, std::int32_t value)
{
    const std::uint8_t bit = buttonBitOf(code);
    // Value 2 is the keyboard's autorepeat; buttons have none worth reading.
    if (bit == 0 || value == 2) {
        return;
    }
    // A press and release within one frame set both masks, so a fast click is not lost.
    const bool held = (_held & bit) != 0;
    if (value != 0 && !held) {
        _held |= bit;
        _frame.pressed |= bit;
    } else if (value == 0 && held) {
        _held &= static_cast<std::uint8_t>(~bit);
        _frame.released |= bit;
    }
}

void EvdevFrameBuilder::_addRelative(std::uint16_t code, std::int32_t value)
{
    switch (code) {
    case evdev::relX:
        _frame.dx = saturatedSum(_frame.dx, value);
        break;
    case evdev::relY:
        _frame.dy = saturatedSum(_frame.dy, value);
        break;
    case evdev::relWheel:
        _frame.wheel = saturatedSum(_frame.wheel, value);
        break;
    case evdev::relHWheel:
        _frame.hwheel = saturatedSum(_frame.hwheel, value);
        break;
    default:
        break;
    }
}

void EvdevFrameBuilder::_endFrame(std::int64_t timeMicros, std::vector<RawReport>& reports)
{
    if (_dropping) {
        // The frame that ends here lost its start; what the buttons are now is
        // read from the device instead.
        _dropping = false;
        if (_buttonState) {
            // Without an answer the state from before the overrun stays. Changes found here are
            // taken over silently, with no press or release reported.
            if (const std::optional<std::uint8_t> held = _buttonState()) {
                _held = *held;
            }
        }
    } else if (saysSomething(_frame)) {
        _frame.timeMicros = timeMicros;
        reports.push_back(_frame);
    }
    // Also clears dropped and empty frames, so no counts carry over.
    _frame = RawReport{.device = _device};
}

} // namespace pelloro::input
