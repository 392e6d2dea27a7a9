/*
 * Turns batches of raw reports into presses, releases and notches recorded in the run of the mouse
 * they came from. A restart empties the device list, addDevices fills it, and add looks each
 * report's device up there, so devices have to be added before their reports. Two bit masks per
 * device carry state between reports: the buttons that are down, and those whose press was
 * recorded. A run is requested only when a device has something to record.
 */
#include "pelloro/logic/PreciseSwitchFeed.h"

#include "pelloro/logic/SaturatedArithmetic.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace pelloro {
namespace {

/// The button of a report's bit; the bits follow the order of `SwitchButton`.
SwitchButton buttonOf(std::size_t bitIndex)
{
    return allSwitchButtons[bitIndex];
}

} // namespace

void PreciseSwitchFeed::restart(input::SourceKind kind, std::int64_t offsetMicros)
{
    _kind = kind;
    _offsetMicros = offsetMicros;
    // Dropping the devices drops their held and counted bits too; the new entries get back to
    // their old runs by name and ordinal.
    _devices.clear();
    _pressesCounted = 0;
}

void PreciseSwitchFeed::addDevices(std::span<const input::DeviceInfo> devices)
{
    for (const input::DeviceInfo& info : devices) {
        // The first entry for an index wins; a repeat would add a second device of that name and
        // shift later ordinals.
        if (_devices.size() >= maxDevices || _find(info.index) != nullptr) {
            continue;
        }
        // Two mice of one name get ordinals 0 and 1 in the order they are named, which keeps their
        // runs apart.
        const auto sameName = std::count_if(_devices.begin(), _devices.end(),
                                            [&](const Device& device) { return device.name == info.name; });
        Device device;
        device.index = info.index;
        device.name = info.name;
        device.ordinal = static_cast<std::size_t>(sameName);
        _devices.push_back(std::move(device));
    }
}

void PreciseSwitchFeed::add(std::span<const input::RawReport> reports, bool overPressArea)
{
    for (const input::RawReport& report : reports) {
        // A source names a device before its first report; one it never named
        // has no run to go to.
        if (Device* device = _find(report.device)) {
            _add(*device, report, overPressArea);
        }
    }
}

void PreciseSwitchFeed::forgetPresses()
{
    for (Device& device : _devices) {
        device.held = 0;
        device.counted = 0;
    }
}

std::int64_t PreciseSwitchFeed::appMicros(std::int64_t sourceMicros) const
{
    return saturatedSum(sourceMicros, _offsetMicros);
}

PreciseSwitchFeed::Device* PreciseSwitchFeed::_find(input::DeviceIndex index)
{
    const auto found =
        std::find_if(_devices.begin(), _devices.end(), [&](const Device& device) { return device.index == index; });
    return found != _devices.end() ? &*found : nullptr;
}

void PreciseSwitchFeed::_add(Device& device, const input::RawReport& report, bool overPressArea)
{
    const std::int64_t time = appMicros(report.timeMicros);
    for (std::size_t i = 0; i < allSwitchButtons.size(); ++i) {
        const auto bit = static_cast<std::uint8_t>(1u << i);
        const bool pressed = (report.pressed & bit) != 0;
        const bool released = (report.released & bit) != 0;
        // With the button already down, the release belongs to the earlier press and has to go
        // first. Both get the same time, so a counted pair has a gap of 0, which the run judges as
        // a bounce.
        if (pressed && released && (device.held & bit) != 0) {
            _release(device, bit, time);
            _press(device, bit, time, overPressArea);
        } else if (pressed) {
            _press(device, bit, time, overPressArea);
            if (released) {
                _release(device, bit, time);
            }
        } else if (released) {
            _release(device, bit, time);
        }
    }
    if (overPressArea) {
        _notches(device, report.wheel, WheelDirection::up, WheelDirection::down, time);
        _notches(device, report.hwheel, WheelDirection::right, WheelDirection::left, time);
    }
}

void PreciseSwitchFeed::_press(Device& device, std::uint8_t bit, std::int64_t timeMicros, bool overPressArea)
{
    // Set even off the press area, because _add reads this bit to order a later report that holds
    // both a press and a release.
    device.held |= bit;
    if (!overPressArea) {
        return;
    }
    const std::optional<SwitchRunId> run = _runOf(device);
    if (!run) {
        return;
    }
    // Marked only once a run exists, so a press that found none has its release dropped too.
    device.counted |= bit;
    ++_pressesCounted;
    _runs.press(*run, buttonOf(static_cast<std::size_t>(std::countr_zero(bit))), timeMicros);
}

void PreciseSwitchFeed::_release(Device& device, std::uint8_t bit, std::int64_t timeMicros)
{
    device.held &= static_cast<std::uint8_t>(~bit);
    if ((device.counted & bit) == 0) {
        return;
    }
    device.counted &= static_cast<std::uint8_t>(~bit);
    if (const std::optional<SwitchRunId> run = _runOf(device)) {
        _runs.release(*run, buttonOf(static_cast<std::size_t>(std::countr_zero(bit))), timeMicros);
    }
}

void PreciseSwitchFeed::_notches(Device& device, int notches, WheelDirection positive, WheelDirection negative,
                                 std::int64_t timeMicros)
{
    if (notches == 0) {
        return;
    }
    const std::optional<SwitchRunId> run = _runOf(device);
    if (!run) {
        return;
    }
    // A report of -3 gives three notches in the negative direction and one of 100 stops at 32, all
    // with the same time.
    const int count = std::min(notches < 0 ? -notches : notches, maxNotchesPerReport);
    for (int notch = 0; notch < count; ++notch) {
        _runs.notch(*run, notches > 0 ? positive : negative, timeMicros);
    }
}

std::optional<SwitchRunId> PreciseSwitchFeed::_runOf(Device& device)
{
    if (!device.run) {
        device.run = _runs.deviceRun(device.name, device.ordinal, _kind);
    }
    return device.run;
}

} // namespace pelloro
