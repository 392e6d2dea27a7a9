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
/// Fewer than 200 intervals inside bursts of motion: too few for a rate, a
/// median or a jitter to be trusted (the figures are there from the first
/// interval on).
inline constexpr std::uint8_t tooFewReports = 1u << 0;
/// The motion is too slow for every poll to carry counts: the intervals
/// scatter over whole multiples of the poll interval, so the user should move
/// the mouse faster. Said when more than one interval in twenty inside the
/// bursts is 1.5 × the median or longer (beyond the bunched ones that make up
/// for late deliveries).
inline constexpr std::uint8_t moveFaster = 1u << 1;
/// Some reports arrived while Pelloro was in the background, where Windows may
/// deliver fewer of them than the mouse sends.
inline constexpr std::uint8_t background = 1u << 2;
/// The device reports absolute positions only (a tablet, a remote session):
/// there is no sensor rate to measure.
inline constexpr std::uint8_t absoluteOnly = 1u << 3;
} // namespace guidance

/// Intervals between motion reports inside bursts, in bins of equal width:
/// 64 bins, each about a sixteenth of the nominal interval (of the median
/// interval without a nominal rate), so that they span the intervals a burst
/// can hold (up to four times the median) and whole multiples of the interval
/// (missed reports) fall about every sixteenth bin. Empty without motion.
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
    /// Intervals inside bursts of motion: what the whole run's figures rest on.
    std::uint64_t intervals = 0;
    /// Measured rate of the latest burst of motion: (N − 1) / (t_N − t_1) over
    /// its N reports; it holds its value after the motion stops, until the next
    /// burst has a rate of its own (at least 8 intervals over at least 20 ms,
    /// so that a twitch of the mouse does not replace it). Bursts here split
    /// at intervals longer than four times the median of the device's latest
    /// 32 intervals, so that it follows a change of the mouse's rate within a
    /// few dozen reports.
    std::optional<double> latestBurstRateHz;
    /// Measured rate of the whole run: every burst's intervals over every
    /// burst's duration (never an average of per-interval rates). Bursts here
    /// split at intervals longer than four times the median of every interval
    /// of the run, and at intervals of a second or more. Both medians leave out
    /// intervals under 62 µs, reports delivered together at any rate, so that
    /// bursts still split at pauses when most reports come in bunches. The
    /// median, jitter, missed and bunched figures are those of the intervals
    /// inside the bursts, known to the microsecond below 2 ms and to within
    /// 0.05 % above.
    std::optional<double> rateHz;
    /// The USB rate the median interval is within ±5 % of; none otherwise
    /// (PS/2 and Bluetooth mice do not poll at USB rates).
    std::optional<int> nominalHz;
    /// The lower middle interval (by rank).
    std::optional<double> medianIntervalMs;
    /// Median absolute deviation of the intervals from their median.
    std::optional<double> jitterMadMs;
    /// The 99th percentile of the intervals minus the 1st (nearest rank: the
    /// p-th percentile of N intervals is the ⌈p × N / 100⌉-th shortest).
    std::optional<double> jitterSpreadMs;
    /// Reports that went missing: an interval within a quarter of the nominal
    /// interval of k × it (k ≥ 2) inside a burst counts k − 1, less one for
    /// each bunched interval (a report that came late and then with the next
    /// one leaves a long interval too, but was not lost), never below zero.
    /// Zero without a nominal rate.
    std::uint64_t missed = 0;
    /// Intervals under 0.3 × the nominal interval: reports delivered in a
    /// bunch, an artefact of the way they reach the computer, not the mouse.
    /// Zero without a nominal rate.
    std::uint64_t bunched = 0;
    /// `guidance` bits.
    std::uint8_t guidance = 0;
    IntervalHistogram histogram;

    bool operator==(const DeviceFigures&) const = default;
};

} // namespace pelloro::sensor
