#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace pelloro::sensor {

/// The median of the latest `window` values added: it follows a device whose
/// rate changes (a mouse switched from 1000 to 125 Hz) within a few dozen
/// reports. The values are kept sorted as they come and go: each addition
/// finds the leaving value's place and the arriving one's by counting (a fixed
/// loop over the window, without a branch to mispredict, which jittered
/// intervals would make of a binary search) and shifts the values between the
/// two places by one, without allocating. Values must be below 2^32 − 1.
///   RecentMedian median; median.add(3); median.add(1); median.add(2);
///   median.median() == 2
class RecentMedian {
public:
    static constexpr std::size_t window = 32;

    void add(std::uint32_t value);
    /// The middle value, the lower of the two middle ones while the count is
    /// even; 0 before anything was added.
    std::uint32_t median() const { return _count == 0 ? 0 : _sorted[(_count - 1) / 2]; }
    std::size_t count() const { return _count; }
    void clear();

private:
    // Until the window is full, the places of the values not added yet hold
    // `empty`, which sorts after every value: adding then replaces one of them.
    static constexpr std::uint32_t empty = std::numeric_limits<std::uint32_t>::max();

    std::array<std::uint32_t, window> _arrivals = _empties();
    std::array<std::uint32_t, window> _sorted = _empties();
    std::size_t _count = 0;
    std::size_t _next = 0;

    static constexpr std::array<std::uint32_t, window> _empties()
    {
        std::array<std::uint32_t, window> values{};
        values.fill(empty);
        return values;
    }
};

} // namespace pelloro::sensor
