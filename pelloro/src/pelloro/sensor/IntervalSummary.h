#pragma once

#include "pelloro/sensor/IntervalBins.h"
#include "pelloro/sensor/SensorFigures.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace pelloro::sensor {

/// The USB rate whose interval `medianIntervalMicros` is within ±5 % of; none
/// when it is within that of none.
///   nominalRateHz(1040.0) == 1000, nominalRateHz(1060.0) == std::nullopt
std::optional<int> nominalRateHz(double medianIntervalMicros);

/// Bursts of motion split at intervals longer than this many times the median.
inline constexpr std::uint64_t burstSplitFactor = 4;

/// Reports less than this far apart were delivered together whatever the rate:
/// it is half the shortest poll interval (8 kHz). The median that sets where
/// bursts split leaves them out, so that a stream delivered mostly in bunches
/// (a drained raw-input buffer stamps all its reports alike) still splits at
/// its pauses rather than at every interval.
inline constexpr std::uint64_t deliveredApartMicros = 62;

/// What a device's whole run of intervals says, worked out from its bins.
///
/// The median of every interval counted (gaps included: they are few beside the
/// intervals of motion), leaving out those under `deliveredApartMicros`, sets
/// where bursts split: an interval longer than `burstSplitFactor` times it is a
/// gap between bursts, and so is one of `IntervalBins::limitMicros` or longer.
/// Every other interval is inside a burst, and the figures are those of the
/// intervals inside bursts: the rate is their count over their sum, the median
/// and percentiles are by rank (the lower middle value; the p-th percentile is
/// the ⌈p × N / 100⌉-th value), the jitter is their median absolute deviation
/// from their median and the spread between the 1st and the 99th percentile.
/// Each interval stands for the value of its bin, so figures above 2048 µs are
/// known to within 0.05 %.
struct IntervalSummary {
    /// Intervals inside bursts.
    std::uint64_t intervals = 0;
    std::optional<double> rateHz;
    std::optional<double> medianMicros;
    std::optional<double> madMicros;
    std::optional<double> spreadMicros;
    std::optional<int> nominalHz;
    /// With a nominal rate: intervals under 0.3 times the nominal interval count
    /// as bunched, and intervals within a quarter of the nominal interval of a
    /// whole multiple k ≥ 2 of it count k − 1 missed reports, less one for each
    /// bunched interval (which makes up for a report that came late, not for
    /// one that was lost), never below zero.
    std::uint64_t missed = 0;
    std::uint64_t bunched = 0;
    /// More than one interval in twenty is 1.5 times the median or longer, beyond
    /// the short ones that make up for late deliveries: polls went by without a
    /// report because the motion was too slow to give counts on every poll.
    bool scattered = false;
    IntervalHistogram histogram;
};

/// The summary of `bins`. Its histogram has `histogramBins` bins, each about a
/// sixteenth of the nominal interval wide (of the median without a nominal
/// rate), so that it spans the bursts' intervals and whole multiples of the
/// interval fall about every sixteenth bin.
IntervalSummary summarise(const IntervalBins& bins);

inline constexpr std::size_t histogramBins = 64;

} // namespace pelloro::sensor
