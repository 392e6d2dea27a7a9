#pragma once

#include "pelloro/input/RawReport.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pelloro::sensor {

/// The USB polling rates a mouse can be set to; a measured rate is called one
/// of them only when its median interval is within ±5 % of that rate's.
inline constexpr int usbRatesHz[] = {125, 250, 500, 1000, 2000, 4000, 8000};

/// Why figures cannot be trusted yet, as bits; 0 when nothing stands in the way.
namespace guidance {
/// Too few intervals inside bursts of motion for a rate, a median or a jitter.
inline constexpr std::uint8_t tooFewReports = 1u << 0;
/// The motion is too slow for every poll to carry counts: the intervals
/// scatter over whole multiples of the poll interval, so the user should move
/// the mouse faster.
inline constexpr std::uint8_t moveFaster = 1u << 1;
/// Some reports arrived while Pelloro was in the background, where Windows may
/// deliver fewer of them than the mouse sends.
inline constexpr std::uint8_t background = 1u << 2;
/// The device reports absolute positions only (a tablet, a remote session):
/// there is no sensor rate to measure.
inline constexpr std::uint8_t absoluteOnly = 1u << 3;
} // namespace guidance

/// Intervals between motion reports inside bursts, in bins of equal width.
struct IntervalHistogram {
    /// Width of one bin in microseconds; bin i counts intervals in
    /// [i × binMicros, (i + 1) × binMicros). The last bin also counts every
    /// longer interval.
    std::int64_t binMicros = 0;
    std::vector<std::uint32_t> counts;

    bool operator==(const IntervalHistogram&) const = default;
};

/// One interval between two consecutive motion reports of a device, for the
/// live trace: when the later report came, and how long after the earlier one.
struct IntervalSample {
    std::int64_t timeMicros = 0;
    std::int64_t intervalMicros = 0;

    bool operator==(const IntervalSample&) const = default;
};

/// What the analysis knows about one device's motion reports since the start
/// or the last clear. Times and intervals are on the source's monotonic clock.
struct DeviceFigures {
    input::DeviceIndex device = 0;
    std::string name;
    /// Reports that carried relative motion.
    std::uint64_t reports = 0;
    /// Measured rate of the latest burst of motion: (N − 1) / (t_N − t_1) over
    /// its N reports; it holds its value after the motion stops, until the next
    /// burst has a rate of its own.
    std::optional<double> latestBurstRateHz;
    /// Measured rate of the whole run: every burst's intervals over every
    /// burst's duration (never an average of per-interval rates).
    std::optional<double> rateHz;
    /// The USB rate the median interval is within ±5 % of; none otherwise
    /// (PS/2 and Bluetooth mice do not poll at USB rates).
    std::optional<int> nominalHz;
    std::optional<double> medianIntervalMs;
    /// Median absolute deviation of the intervals from their median.
    std::optional<double> jitterMadMs;
    /// The 99th percentile of the intervals minus the 1st.
    std::optional<double> jitterSpreadMs;
    /// Reports that went missing: an interval of about k × the nominal
    /// interval (k ≥ 2) inside a burst counts k − 1. Zero without a nominal rate.
    std::uint64_t missed = 0;
    /// Intervals under 0.3 × the nominal interval: reports delivered in a
    /// bunch, an artefact of the way they reach the computer, not the mouse.
    std::uint64_t bunched = 0;
    /// `guidance` bits.
    std::uint8_t guidance = 0;
    IntervalHistogram histogram;

    bool operator==(const DeviceFigures&) const = default;
};

} // namespace pelloro::sensor
