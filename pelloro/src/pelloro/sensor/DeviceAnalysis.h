#pragma once

#include "pelloro/logic/RingBuffer.h"
#include "pelloro/sensor/IntervalBins.h"
#include "pelloro/sensor/RecentMedian.h"
#include "pelloro/sensor/SensorAnalysis.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelloro::sensor {

/// One device's share of a `SensorAnalysis`: its counters, its latest burst,
/// and, from its first motion report on, the bins of its intervals, the median
/// of its latest ones and the trace.
class SensorAnalysis::DeviceAnalysis {
public:
    DeviceAnalysis(input::DeviceIndex index, std::string name);

    input::DeviceIndex index() const { return _index; }
    const std::string& name() const { return _name; }
    void rename(std::string name) { _name = std::move(name); }
    std::uint64_t reports() const { return _reports; }

    void add(const input::RawReport& report);
    void clear();

    DeviceFigures figures() const;
    void recentIntervals(std::int64_t sinceMicros, std::vector<IntervalSample>& out) const;

private:
    // A run of intervals none of which split it.
    struct Burst {
        std::uint64_t intervals = 0;
        std::uint64_t micros = 0;
        std::uint64_t longest = 0;

        bool hasRate() const;
        double rateHz() const;
    };
    struct Motion {
        Motion();

        IntervalBins bins;
        RecentMedian recent;
        RingBuffer<IntervalSample> trace;
    };

    void _addInterval(std::int64_t timeMicros, std::uint64_t intervalMicros);
    void _endBurst();

    input::DeviceIndex _index;
    std::string _name;
    std::uint64_t _reports = 0;
    std::uint64_t _absoluteReports = 0;
    std::uint64_t _backgroundReports = 0;
    std::optional<std::int64_t> _previousMicros;
    Burst _burst;
    std::optional<double> _heldRateHz;
    std::unique_ptr<Motion> _motion;
};

} // namespace pelloro::sensor
