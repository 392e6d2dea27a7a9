#include "pelloro/sensor/IntervalSummary.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelloro::sensor {
namespace {

constexpr double nominalTolerance = 0.05;
constexpr double missedTolerance = 0.25;
constexpr double bunchedBelow = 0.3;
constexpr double scatteredFrom = 1.5;
// One interval in twenty.
constexpr std::uint64_t scatteredShare = 20;

// The bins [first, last] of an `IntervalBins`, in order.
struct BinRange {
    std::size_t first = 0;
    std::size_t last = 0;
};

// Calls `visit(value, count)` for every bin of `range` that counted anything.
template <typename Visit>
void forEachCounted(const IntervalBins& bins, BinRange range, Visit visit)
{
    for (std::size_t bin = range.first; bin <= range.last; ++bin) {
        if (const std::uint32_t count = bins.count(bin); count != 0) {
            visit(IntervalBins::valueOf(bin), count);
        }
    }
}

std::uint64_t countIn(const IntervalBins& bins, BinRange range)
{
    std::uint64_t count = 0;
    for (std::size_t bin = range.first; bin <= range.last; ++bin) {
        count += bins.count(bin);
    }
    return count;
}

// The bin of the interval at 0-based `rank` among those counted in `range`;
// `rank` must be below their number.
std::size_t binAtRank(const IntervalBins& bins, BinRange range, std::uint64_t rank)
{
    std::uint64_t below = 0;
    for (std::size_t bin = range.first; bin < range.last; ++bin) {
        below += bins.count(bin);
        if (below > rank) {
            return bin;
        }
    }
    return range.last;
}

double valueAtRank(const IntervalBins& bins, BinRange range, std::uint64_t rank)
{
    return IntervalBins::valueOf(binAtRank(bins, range, rank));
}

// The 0-based rank of the p-th percentile among `count` values (nearest rank).
std::uint64_t percentileRank(std::uint64_t count, std::uint64_t percent)
{
    return std::max<std::uint64_t>((percent * count + 99) / 100, 1) - 1;
}

// The median of the distances of the `count` intervals in `range` from their
// median, which lies in `medianBin`: the bins are taken outwards from it, the
// nearer side first, until half the intervals are counted.
double medianDeviation(const IntervalBins& bins, BinRange range, std::size_t medianBin, std::uint64_t count)
{
    const double median = IntervalBins::valueOf(medianBin);
    const std::uint64_t rank = (count - 1) / 2;
    std::size_t left = medianBin + 1;  // the next bin downwards is left − 1
    std::size_t right = medianBin + 1; // the next bin upwards
    std::uint64_t taken = 0;
    while (left > range.first || right <= range.last) {
        const bool hasLeft = left > range.first;
        const bool hasRight = right <= range.last;
        const bool takeLeft =
            hasLeft && (!hasRight || median - IntervalBins::valueOf(left - 1) <= IntervalBins::valueOf(right) - median);
        const std::size_t bin = takeLeft ? --left : right++;
        taken += bins.count(bin);
        if (taken > rank) {
            return std::abs(IntervalBins::valueOf(bin) - median);
        }
    }
    return 0.0;
}

// Where bursts split: `burstSplitFactor` times the median of the intervals
// delivered apart, gaps of a second or more included; none when most of them
// are such gaps; the limit when every interval was delivered together.
std::optional<double> burstSplit(const IntervalBins& bins)
{
    const BinRange apart{std::max(bins.lowest(), IntervalBins::binOf(deliveredApartMicros)), bins.highest()};
    const std::uint64_t count = countIn(bins, apart) + bins.beyondLimit();
    if (count == 0) {
        return static_cast<double>(IntervalBins::limitMicros);
    }
    const std::uint64_t middle = (count - 1) / 2;
    if (middle >= count - bins.beyondLimit()) {
        return std::nullopt;
    }
    return static_cast<double>(burstSplitFactor) * valueAtRank(bins, apart, middle);
}

// The bins of the intervals inside bursts: those up to `split`. The range
// always holds the bin of the median that set the split.
BinRange burstRange(const IntervalBins& bins, double split)
{
    BinRange range{bins.lowest(), bins.highest()};
    if (split < static_cast<double>(IntervalBins::limitMicros)) {
        const std::size_t splitBin = IntervalBins::binOf(static_cast<std::uint64_t>(split));
        if (splitBin <= range.last) {
            // The split falls inside its bin when the bin is wider than 1 µs.
            range.last = IntervalBins::valueOf(splitBin) > split ? splitBin - 1 : splitBin;
        }
    }
    return range;
}

void countAgainstNominal(const IntervalBins& bins, BinRange range, double nominalMicros, IntervalSummary& summary)
{
    std::uint64_t multiples = 0;
    forEachCounted(bins, range, [&](double value, std::uint32_t count) {
        const double multiple = std::round(value / nominalMicros);
        if (multiple >= 2.0 && std::abs(value - multiple * nominalMicros) <= missedTolerance * nominalMicros) {
            multiples += count * static_cast<std::uint64_t>(multiple - 1.0);
        }
        if (value < bunchedBelow * nominalMicros) {
            summary.bunched += count;
        }
    });
    summary.missed = multiples > summary.bunched ? multiples - summary.bunched : 0;
}

bool scatteredOverMultiples(const IntervalBins& bins, BinRange range, double median, std::uint64_t intervals)
{
    if (median <= 0.0) {
        return false;
    }
    std::uint64_t longer = 0;
    std::uint64_t shorter = 0;
    forEachCounted(bins, range, [&](double value, std::uint32_t count) {
        if (value >= scatteredFrom * median) {
            longer += count;
        } else if (value < bunchedBelow * median) {
            shorter += count;
        }
    });
    return longer > shorter && (longer - shorter) * scatteredShare > intervals;
}

IntervalHistogram histogramOf(const IntervalBins& bins, BinRange range, double intervalMicros)
{
    IntervalHistogram histogram;
    histogram.binMicros = std::max<std::int64_t>(1, std::llround(intervalMicros / 16.0));
    histogram.counts.assign(histogramBins, 0);
    const double width = static_cast<double>(histogram.binMicros);
    forEachCounted(bins, range, [&](double value, std::uint32_t count) {
        std::uint32_t& counted = histogram.counts[std::min(static_cast<std::size_t>(value / width), histogramBins - 1)];
        counted += std::min(count, std::numeric_limits<std::uint32_t>::max() - counted);
    });
    return histogram;
}

} // namespace

std::optional<int> nominalRateHz(double medianIntervalMicros)
{
    for (const int rate : usbRatesHz) {
        const double interval = 1e6 / rate;
        if (std::abs(medianIntervalMicros - interval) <= nominalTolerance * interval) {
            return rate;
        }
    }
    return std::nullopt;
}

IntervalSummary summarise(const IntervalBins& bins)
{
    IntervalSummary summary;
    if (bins.lowest() > bins.highest()) {
        return summary;
    }
    const std::optional<double> split = burstSplit(bins);
    if (!split) {
        return summary; // most intervals are gaps of a second or more
    }
    const BinRange range = burstRange(bins, *split);
    double sum = 0.0;
    forEachCounted(bins, range, [&](double value, std::uint32_t count) {
        summary.intervals += count;
        sum += count * value;
    });
    const std::uint64_t count = summary.intervals;
    if (sum > 0.0) {
        summary.rateHz = static_cast<double>(count) / sum * 1e6;
    }
    const std::size_t medianBin = binAtRank(bins, range, (count - 1) / 2);
    const double median = IntervalBins::valueOf(medianBin);
    summary.medianMicros = median;
    summary.spreadMicros =
        valueAtRank(bins, range, percentileRank(count, 99)) - valueAtRank(bins, range, percentileRank(count, 1));
    summary.madMicros = medianDeviation(bins, range, medianBin, count);
    summary.nominalHz = nominalRateHz(median);
    if (summary.nominalHz) {
        countAgainstNominal(bins, range, 1e6 / *summary.nominalHz, summary);
    }
    summary.scattered = scatteredOverMultiples(bins, range, median, count);
    summary.histogram = histogramOf(bins, range, summary.nominalHz ? 1e6 / *summary.nominalHz : median);
    return summary;
}

} // namespace pelloro::sensor
