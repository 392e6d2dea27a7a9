#pragma once

#include "pelloro/input/RawInputBuffer.h"
#include "pelloro/input/RawReport.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace pelloro::input {

/// Turns Windows raw-input mouse records into reports, device by device.
///
/// Devices are told apart by their handle and numbered in the order they are
/// first seen; `deviceSeen` hears of each before its first report. Buttons 1 to
/// 5 map to left, right, middle, back and forward. The wheel comes in 1/120
/// notches (high-resolution wheels send less than one notch at a time): each
/// device keeps what is short of a whole notch and adds it to the next turn.
/// Absolute motion (a tablet, a remote session) is flagged and carries no
/// counts. A record that says nothing (no motion, no button, no whole notch)
/// gives no report. At most `maxDevices` devices are kept; records of further
/// ones are counted in `refused()` and give no report, so a stream of ever new
/// handles cannot make memory grow.
///   RawMouseTranslator translator([](std::uint64_t, DeviceIndex) {});
///   translator.translate({.device = 7, .lastX = 3}, 1'000)->dx == 3
class RawMouseTranslator {
public:
    static constexpr std::size_t maxDevices = 64;
    using DeviceSeen = std::function<void(std::uint64_t handle, DeviceIndex index)>;

    explicit RawMouseTranslator(DeviceSeen deviceSeen);

    std::optional<RawReport> translate(const RawMouseRecord& record, std::int64_t timeMicros);
    std::uint64_t refused() const { return _refused; }

private:
    struct Device {
        std::uint64_t handle = 0;
        std::int32_t wheelRest = 0;
        std::int32_t hwheelRest = 0;
    };

    Device* _deviceFor(std::uint64_t handle, DeviceIndex& index);

    DeviceSeen _deviceSeen;
    std::vector<Device> _devices;
    std::uint64_t _refused = 0;
};

} // namespace pelloro::input
