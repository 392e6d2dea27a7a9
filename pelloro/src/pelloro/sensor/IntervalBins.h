#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pelloro::sensor {

/// Intervals in microseconds, counted in fine bins of fixed layout: 1 µs wide
/// below 2048 µs (every rate from 500 Hz up is counted exactly), then 1024 bins
/// per octave, each under 0.1 % of its value wide, up to `limitMicros` (about a
/// second); longer intervals are counted together. The counts are allocated
/// once: adding never allocates, and its work does not depend on how much was
/// added before. A bin that has counted 2^32 − 1 intervals stays there.
///   IntervalBins bins; bins.add(1000); bins.add(5'000'000);
///   bins.count(IntervalBins::binOf(1000)) == 1, bins.beyondLimit() == 1
class IntervalBins {
public:
    static constexpr std::uint64_t exactBelowMicros = 2048;
    static constexpr std::uint64_t binsPerOctave = 1024;
    static constexpr std::uint64_t limitMicros = 1u << 20;
    /// 2048 exact bins, then the nine octaves from 2^11 to 2^20 µs.
    static constexpr std::size_t binCount = exactBelowMicros + 9 * binsPerOctave;

    IntervalBins();

    void add(std::uint64_t intervalMicros);
    void clear();

    std::uint32_t count(std::size_t bin) const { return _counts[bin]; }
    /// Intervals of `limitMicros` or longer.
    std::uint64_t beyondLimit() const { return _beyondLimit; }
    /// The lowest and highest bins that have counted anything (lowest > highest
    /// while none has), so that walks over the bins can skip the empty ends.
    std::size_t lowest() const { return _lowest; }
    std::size_t highest() const { return _highest; }

    /// The bin of an interval below `limitMicros`.
    static std::size_t binOf(std::uint64_t intervalMicros);
    /// The value that stands for every interval of `bin`: the middle of the
    /// whole microseconds it counts (the interval itself below 2048 µs).
    static double valueOf(std::size_t bin);

private:
    std::vector<std::uint32_t> _counts;
    std::uint64_t _beyondLimit = 0;
    std::size_t _lowest = binCount;
    std::size_t _highest = 0;
};

} // namespace pelloro::sensor
