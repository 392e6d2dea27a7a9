#pragma once

#include "pelloro/input/RawReport.h"
#include "pelloro/recording/RecordingConsumer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelloro::recording {

/// Hands a reader's devices and reports to a consumer: reports in batches of
/// `batchSize`, each device named before its first report, and no more than
/// `maxDevices` devices, so that a file cannot make the consumer (the analysis,
/// which keeps figures per device) grow without bound.
///
/// A device that reports without being named gets the fallback name (the file's
/// name), with its index after it when that is not 0.
class ReportDelivery {
public:
    static constexpr std::size_t maxDevices = 64;
    static constexpr std::size_t batchSize = 4096;

    /// `fallbackName` is made safe like any name ("device" when nothing is left).
    ReportDelivery(RecordingConsumer& consumer, std::string_view fallbackName);
    ReportDelivery(const ReportDelivery&) = delete;
    ReportDelivery& operator=(const ReportDelivery&) = delete;

    /// Names `device` (the name is made safe with `deviceNameFrom`; an empty one
    /// names nothing). The first name of a device stays. False when the device
    /// is new and there is no room for it.
    bool name(input::DeviceIndex device, std::string_view rawName);
    /// Hands `report` on; false (and the report is dropped) when its device is
    /// new and there is no room for it.
    bool deliver(const input::RawReport& report);
    /// Hands on the reports still waiting; call at the end.
    void flush();

    std::uint64_t delivered() const { return _delivered; }

private:
    struct Known {
        input::DeviceIndex device;
        bool named;
    };

    Known* _find(input::DeviceIndex device);
    Known* _admit(input::DeviceIndex device);
    void _announce(Known& known, std::string name);

    RecordingConsumer& _consumer;
    const std::string _fallbackName;
    std::vector<Known> _devices;
    std::vector<input::RawReport> _batch;
    std::uint64_t _delivered = 0;
};

} // namespace pelloro::recording
