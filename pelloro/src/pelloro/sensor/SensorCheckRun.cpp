/*
 * Feeds each batch of reports to the rate analysis, the CPI measurement and a bounded ring, in
 * that order, and only while running. Changes bump one revision counter that restarts and clears
 * never reset, so a view can compare it.
 */
#include "pelloro/sensor/SensorCheckRun.h"

#include <algorithm>

namespace pelloro::sensor {

SensorCheckRun::SensorCheckRun() : _reports(keptReports) {}

void SensorCheckRun::restart()
{
    // Replaced rather than cleared, since clearing would keep the old stream's devices and names.
    _analysis = SensorAnalysis();
    _devices.clear();
    _picked.reset();
    _cpi.setDevice(std::nullopt);
    _forgetFigures();
    _running = true;
}

void SensorCheckRun::setRunning(bool running)
{
    // Only a stopped run that starts loses its figures; starting one already running keeps them.
    if (running && !_running) {
        _forgetFigures();
    }
    _running = running;
    ++_revision;
}

void SensorCheckRun::clear()
{
    _forgetFigures();
}

void SensorCheckRun::_forgetFigures()
{
    _analysis.clear();
    _cpi.clear();
    _reports.clear();
    _notKept = 0;
    _lost = 0;
    ++_revision;
}

void SensorCheckRun::addDevices(std::span<const input::DeviceInfo> devices)
{
    for (const input::DeviceInfo& device : devices) {
        const auto known = std::find_if(_devices.begin(), _devices.end(),
                                        [&](const input::DeviceInfo& d) { return d.index == device.index; });
        if (known != _devices.end()) {
            known->name = device.name;
        } else {
            _devices.push_back(device);
        }
        _analysis.addDevice(device);
    }
    if (!devices.empty()) {
        ++_revision;
    }
}

void SensorCheckRun::add(std::span<const input::RawReport> reports)
{
    if (!_running || reports.empty()) {
        return;
    }
    _analysis.add(reports);
    // Follows the analysis, so the first batch with motion already decides which device the CPI
    // measurement counts.
    _cpi.setDevice(shownDevice());
    _cpi.add(reports);
    for (const input::RawReport& report : reports) {
        // Checked before the push, which displaces the oldest report once full: with 131,072 kept,
        // the next one makes this count 1.
        if (_reports.size() == _reports.capacity()) {
            ++_notKept;
        }
        _reports.push(report);
    }
    ++_revision;
}

void SensorCheckRun::countLost(std::uint64_t reports)
{
    if (_running && reports > 0) {
        _lost += reports;
        ++_revision;
    }
}

std::optional<input::DeviceIndex> SensorCheckRun::shownDevice() const
{
    return _picked ? _picked : _analysis.mostActive();
}

void SensorCheckRun::pickDevice(input::DeviceIndex device)
{
    _picked = device;
    _cpi.setDevice(device);
    ++_revision;
}

} // namespace pelloro::sensor
