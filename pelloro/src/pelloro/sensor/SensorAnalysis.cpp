/*
 * Routes each report to the analysis of its device and answers queries by device index. Devices
 * enter the list through addDevice or with their first report, until maxDevices is reached;
 * reports of further devices are dropped. Adding goes through the non-const _find, which remembers
 * the last slot hit, while queries scan the list without touching it. Slots are never removed
 * here, so a remembered slot stays valid.
 */
#include "pelloro/sensor/SensorAnalysis.h"

#include "pelloro/sensor/DeviceAnalysis.h"

#include <string>

namespace pelloro::sensor {
namespace {

std::string nameFromIndex(input::DeviceIndex device)
{
    return "#" + std::to_string(device);
}

} // namespace

// Defaulted here because DeviceAnalysis is a complete type only after its own header, and
// destroying or moving the list needs that.
SensorAnalysis::SensorAnalysis() = default;
SensorAnalysis::~SensorAnalysis() = default;
SensorAnalysis::SensorAnalysis(SensorAnalysis&&) noexcept = default;
SensorAnalysis& SensorAnalysis::operator=(SensorAnalysis&&) noexcept = default;

void SensorAnalysis::addDevice(const input::DeviceInfo& device)
{
    ++_revision;
    if (DeviceAnalysis* known = _find(device.index)) {
        // A device that reported before it was announced keeps its figures and only changes its
        // name.
        known->rename(device.name.empty() ? nameFromIndex(device.index) : device.name);
    } else if (_devices.size() < maxDevices) {
        _devices.emplace_back(device.index, device.name.empty() ? nameFromIndex(device.index) : device.name);
    }
}

void SensorAnalysis::add(const input::RawReport& report)
{
    // The revision advances even when the report is then dropped, so a new revision does not prove
    // that figures changed.
    ++_revision;
    DeviceAnalysis* device = _find(report.device);
    if (device == nullptr && _devices.size() < maxDevices) {
        device = &_devices.emplace_back(report.device, nameFromIndex(report.device));
        // The next report of this device then skips the search.
        _latest = _devices.size() - 1;
    }
    if (device != nullptr) {
        device->add(report);
    }
}

void SensorAnalysis::add(std::span<const input::RawReport> reports)
{
    for (const input::RawReport& report : reports) {
        add(report);
    }
}

void SensorAnalysis::clear()
{
    // Devices keep their slots and names; only what they counted goes.
    ++_revision;
    for (DeviceAnalysis& device : _devices) {
        device.clear();
    }
}

std::vector<input::DeviceIndex> SensorAnalysis::devices() const
{
    std::vector<input::DeviceIndex> indices;
    indices.reserve(_devices.size());
    for (const DeviceAnalysis& device : _devices) {
        indices.push_back(device.index());
    }
    return indices;
}

std::string SensorAnalysis::nameOf(input::DeviceIndex device) const
{
    const DeviceAnalysis* known = _find(device);
    // Stored names are never empty, so an empty result means an unknown device.
    return known != nullptr ? known->name() : std::string();
}

std::optional<DeviceFigures> SensorAnalysis::figures(input::DeviceIndex device) const
{
    const DeviceAnalysis* known = _find(device);
    return known != nullptr ? std::optional<DeviceFigures>(known->figures()) : std::nullopt;
}

std::optional<input::DeviceIndex> SensorAnalysis::mostActive() const
{
    const DeviceAnalysis* most = nullptr;
    for (const DeviceAnalysis& device : _devices) {
        // On a tie the device listed first wins, and devices without counted motion are left out.
        if (device.reports() > 0 && (most == nullptr || device.reports() > most->reports())) {
            most = &device;
        }
    }
    return most != nullptr ? std::optional<input::DeviceIndex>(most->index()) : std::nullopt;
}

void SensorAnalysis::recentIntervals(input::DeviceIndex device, std::int64_t sinceMicros,
                                     std::vector<IntervalSample>& out) const
{
    if (const DeviceAnalysis* known = _find(device)) {
        known->recentIntervals(sinceMicros, out);
    }
}

std::uint64_t SensorAnalysis::revision() const
{
    return _revision;
}

SensorAnalysis::DeviceAnalysis* SensorAnalysis::_find(input::DeviceIndex device)
{
    // The bounds check comes first because the list may be empty.
    if (_latest < _devices.size() && _devices[_latest].index() == device) {
        return &_devices[_latest];
    }
    for (std::size_t slot = 0; slot < _devices.size(); ++slot) {
        if (_devices[slot].index() == device) {
            _latest = slot;
            return &_devices[slot];
        }
    }
    return nullptr;
}

const SensorAnalysis::DeviceAnalysis* SensorAnalysis::_find(input::DeviceIndex device) const
{
    for (const DeviceAnalysis& known : _devices) {
        if (known.index() == device) {
            return &known;
        }
    }
    return nullptr;
}

} // namespace pelloro::sensor
