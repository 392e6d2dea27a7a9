/*
 * Stands between a format reader and the consumer, admitting devices, naming them and grouping
 * their reports. Both `name` and `deliver` go through `_admit`, which holds the device limit, and
 * then `_announce` where a name is still due. The reader has to call `flush` at the end, or the
 * last partial batch never reaches the consumer.
 */
#include "pelloro/recording/ReportDelivery.h"

#include "pelloro/recording/DeviceName.h"

#include <algorithm>
#include <utility>

namespace pelloro::recording {

namespace {

std::string usableFallback(std::string_view name)
{
    std::string clean = deviceNameFrom(name);
    return clean.empty() ? std::string("device") : clean;
}

} // namespace

ReportDelivery::ReportDelivery(RecordingConsumer& consumer, std::string_view fallbackName)
    : _consumer(consumer), _fallbackName(usableFallback(fallbackName))
{
    // Room for the limit is taken at once, so adding a device never moves the entries that `_find`
    // and `_admit` point to.
    _devices.reserve(maxDevices);
    _batch.reserve(batchSize);
}

ReportDelivery::Known* ReportDelivery::_find(input::DeviceIndex device)
{
    const auto found =
        std::find_if(_devices.begin(), _devices.end(), [device](const Known& known) { return known.device == device; });
    return found != _devices.end() ? &*found : nullptr;
}

ReportDelivery::Known* ReportDelivery::_admit(input::DeviceIndex device)
{
    if (Known* known = _find(device)) {
        return known;
    }
    if (_devices.size() >= maxDevices) {
        return nullptr;
    }
    return &_devices.emplace_back(Known{device, false});
}

void ReportDelivery::_announce(Known& known, std::string name)
{
    // The reports before the name belong to the consumer before it.
    flush();
    known.named = true;
    _consumer.deviceNamed(input::DeviceInfo{known.device, std::move(name)});
}

bool ReportDelivery::name(input::DeviceIndex device, std::string_view rawName)
{
    Known* known = _admit(device);
    if (known == nullptr) {
        return false;
    }
    std::string clean = deviceNameFrom(rawName);
    // A name that comes after the fallback was announced is ignored. An empty name still leaves
    // the device admitted, taking one of the places.
    if (!known->named && !clean.empty()) {
        _announce(*known, std::move(clean));
    }
    return true;
}

bool ReportDelivery::deliver(const input::RawReport& report)
{
    Known* known = _admit(report.device);
    if (known == nullptr) {
        return false;
    }
    if (!known->named) {
        // With the fallback "desk", device 0 becomes "desk" and device 2 becomes "desk 2".
        _announce(*known, report.device == 0 ? _fallbackName : _fallbackName + " " + std::to_string(report.device));
    }
    _batch.push_back(report);
    ++_delivered;
    if (_batch.size() >= batchSize) {
        flush();
    }
    return true;
}

void ReportDelivery::flush()
{
    if (!_batch.empty()) {
        _consumer.reportsRead(_batch);
        _batch.clear();
    }
}

} // namespace pelloro::recording
