#pragma once

#include "pelloro/input/RawReport.h"
#include "pelloro/sensor/SensorAnalysis.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace pelloro::sensor::test {

/// A fixed pseudo-random sequence in [−1, 1], the same on every platform (the
/// standard distributions are not), so that jittered streams repeat exactly.
class Wobble {
public:
    double next()
    {
        _state = _state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(_state >> 11) / static_cast<double>(1ull << 53) * 2.0 - 1.0;
    }

private:
    std::uint64_t _state = 0x5EED;
};

/// Motion reports of `device` on the polls of a `rateHz` mouse, the first at
/// `startMicros`: each off its poll by up to `jitter` times the poll interval,
/// so that the intervals scatter while their mean stays the poll interval.
inline std::vector<input::RawReport> steadyStream(double rateHz, int count, double jitter = 0.0,
                                                  std::int64_t startMicros = 0, input::DeviceIndex device = 0)
{
    Wobble wobble;
    const double interval = 1e6 / rateHz;
    std::vector<input::RawReport> reports;
    reports.reserve(static_cast<std::size_t>(count));
    for (int poll = 0; poll < count; ++poll) {
        const double time = static_cast<double>(startMicros) + poll * interval + jitter * interval * wobble.next();
        reports.push_back({.timeMicros = std::llround(time), .device = device, .dx = 5, .dy = -2});
    }
    return reports;
}

/// `count` motion reports exactly `intervalMicros` apart.
inline std::vector<input::RawReport> evenStream(std::int64_t intervalMicros, int count, std::int64_t startMicros = 0)
{
    std::vector<input::RawReport> reports;
    for (int i = 0; i < count; ++i) {
        reports.push_back({.timeMicros = startMicros + i * intervalMicros, .dx = 1});
    }
    return reports;
}

/// The figures of device 0 after `reports`.
inline DeviceFigures analyse(const std::vector<input::RawReport>& reports)
{
    SensorAnalysis analysis;
    analysis.add(reports);
    return analysis.figures(0).value();
}

inline void append(std::vector<input::RawReport>& to, const std::vector<input::RawReport>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

} // namespace pelloro::sensor::test
