/*
 * Counts intervals in bins whose index is computed from the value, and turns a bin back into a
 * representative value. The add method sets aside intervals at the limit before calling binOf,
 * whose result indexes the counts unchecked. It also widens the span of touched bins, which clear
 * uses to zero only that part. Since valueOf undoes the arithmetic of binOf, the two must change
 * together.
 */
#include "pelloro/sensor/IntervalBins.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace pelloro::sensor {
namespace {

// Bin 2048 starts the octave [2^11, 2^12) µs.
constexpr int firstOctave = 11;

} // namespace

IntervalBins::IntervalBins() : _counts(binCount, 0) {}

void IntervalBins::add(std::uint64_t intervalMicros)
{
    // An interval of exactly the limit would map to binCount, one past the last bin.
    if (intervalMicros >= limitMicros) {
        ++_beyondLimit;
        return;
    }
    const std::size_t bin = binOf(intervalMicros);
    std::uint32_t& count = _counts[bin];
    if (count != std::numeric_limits<std::uint32_t>::max()) {
        ++count;
    }
    _lowest = std::min(_lowest, bin);
    _highest = std::max(_highest, bin);
}

void IntervalBins::clear()
{
    // While nothing is counted, lowest is binCount and the fill range would be invalid.
    if (_lowest <= _highest) {
        std::fill(_counts.begin() + static_cast<std::ptrdiff_t>(_lowest),
                  _counts.begin() + static_cast<std::ptrdiff_t>(_highest) + 1, 0u);
    }
    _beyondLimit = 0;
    _lowest = binCount;
    _highest = 0;
}

std::size_t IntervalBins::binOf(std::uint64_t intervalMicros)
{
    if (intervalMicros < exactBelowMicros) {
        return static_cast<std::size_t>(intervalMicros);
    }
    // Within octave [2^e, 2^(e+1)), the ten bits after the leading one pick the bin.
    const int octave = static_cast<int>(std::bit_width(intervalMicros)) - 1;
    const int shift = octave - 10;
    // For 3000 µs the octave is 11 and the shift 1: 1500 − 1024 = 476, so bin 2524, which valueOf
    // maps to 3000.5.
    const std::uint64_t withinOctave = (intervalMicros >> shift) - binsPerOctave;
    const auto octaveStart = exactBelowMicros + static_cast<std::uint64_t>(octave - firstOctave) * binsPerOctave;
    return static_cast<std::size_t>(octaveStart + withinOctave);
}

double IntervalBins::valueOf(std::size_t bin)
{
    if (bin < exactBelowMicros) {
        return static_cast<double>(bin);
    }
    const std::size_t octave = (bin - exactBelowMicros) / binsPerOctave;
    const std::size_t withinOctave = (bin - exactBelowMicros) % binsPerOctave;
    const int shift = static_cast<int>(octave) + firstOctave - 10;
    const std::uint64_t lower = (binsPerOctave + withinOctave) << shift;
    const std::uint64_t width = std::uint64_t{1} << shift;
    return static_cast<double>(lower) + static_cast<double>(width - 1) / 2.0;
}

} // namespace pelloro::sensor
