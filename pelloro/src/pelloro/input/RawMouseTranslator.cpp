/*
 * Turns one raw mouse record at a time into at most one report. `translate` looks the handle up
 * through `_deviceFor`, fills in motion, buttons and wheel, and last discards a report that says
 * nothing. The device list, with its wheel remainders, and the refused count carry over between
 * calls without a lock, so calls must not overlap.
 */
#include "pelloro/input/RawMouseTranslator.h"

#include "pelloro/input/ReportContent.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pelloro::input {
namespace {

namespace flag = rawMouseFlag;

struct ButtonFlags {
    std::uint16_t down;
    std::uint16_t up;
    std::uint8_t bit;
};
constexpr std::array<ButtonFlags, 5> buttonFlags = {{
    {flag::leftDown, flag::leftUp, buttonBit::left},
    {flag::rightDown, flag::rightUp, buttonBit::right},
    {flag::middleDown, flag::middleUp, buttonBit::middle},
    {flag::button4Down, flag::button4Up, buttonBit::back},
    {flag::button5Down, flag::button5Up, buttonBit::forward},
}};

// Whole notches out of `rest` plus `delta`; `rest` keeps what is left over,
// with the sign of the turn, so turning back cancels it.
std::int16_t takeNotches(std::int32_t& rest, std::int16_t delta)
{
    // With deltas of 50, 50 and 50 the rest goes 50, 100, 150: the third call returns 1 and keeps
    // 30. Division truncates towards zero, so -50 from rest 0 gives no notch and keeps -50.
    rest += delta;
    const std::int32_t notches = rest / flag::wheelDelta;
    rest -= notches * flag::wheelDelta;
    // The rest stays within ±119, so the quotient is at most 274 either way and fits 16 bits.
    return static_cast<std::int16_t>(notches);
}

} // namespace

RawMouseTranslator::RawMouseTranslator(DeviceSeen deviceSeen) : _deviceSeen(std::move(deviceSeen)) {}

std::optional<RawReport> RawMouseTranslator::translate(const RawMouseRecord& record, std::int64_t timeMicros)
{
    DeviceIndex index = 0;
    Device* device = _deviceFor(record.device, index);
    if (device == nullptr) {
        ++_refused;
        return std::nullopt;
    }
    RawReport report{.timeMicros = timeMicros, .device = index};
    if ((record.moveFlags & flag::moveAbsolute) != 0) {
        report.flags |= reportFlag::absolute;
    } else {
        report.dx = record.lastX;
        report.dy = record.lastY;
    }
    // One record can carry several changes, even down and up of the same button; both bits are
    // then set.
    for (const ButtonFlags& button : buttonFlags) {
        if ((record.buttonFlags & button.down) != 0) {
            report.pressed |= button.bit;
        }
        if ((record.buttonFlags & button.up) != 0) {
            report.released |= button.bit;
        }
    }
    // The wheel's delta is positive away from the user and, for the tilt wheel,
    // to the right: the report's own directions.
    if ((record.buttonFlags & flag::wheel) != 0) {
        report.wheel = takeNotches(device->wheelRest, record.buttonData);
    }
    if ((record.buttonFlags & flag::hwheel) != 0) {
        report.hwheel = takeNotches(device->hwheelRest, record.buttonData);
    }
    if (record.background) {
        report.flags |= reportFlag::background;
    }
    // The wheel remainders are already updated here, so a part notch still counts later although
    // its record gives no report. The background flag alone does not make one.
    if (!saysSomething(report)) {
        return std::nullopt;
    }
    return report;
}

RawMouseTranslator::Device* RawMouseTranslator::_deviceFor(std::uint64_t handle, DeviceIndex& index)
{
    const auto found =
        std::find_if(_devices.begin(), _devices.end(), [handle](const Device& d) { return d.handle == handle; });
    if (found != _devices.end()) {
        // Entries are never removed or reordered, so a position serves as a lasting index.
        index = static_cast<DeviceIndex>(found - _devices.begin());
        return &*found;
    }
    // Checked after the search, so devices already known keep reporting when the list is full.
    if (_devices.size() == maxDevices) {
        return nullptr;
    }
    index = static_cast<DeviceIndex>(_devices.size());
    _devices.push_back(Device{.handle = handle});
    if (_deviceSeen) {
        _deviceSeen(handle, index);
    }
    return &_devices.back();
}

} // namespace pelloro::input
