#include "pelloro/sensor/RecentMedian.h"

#include <algorithm>

namespace pelloro::sensor {
namespace {

// How many of `sorted` are below `value` (`orEqual`: not above it).
template <bool orEqual>
std::size_t placeOf(const std::array<std::uint32_t, RecentMedian::window>& sorted, std::uint32_t value)
{
    // Counted in 32 bits, the width of the values, so that the loop runs on
    // whole vectors of them.
    std::uint32_t place = 0;
    for (const std::uint32_t held : sorted) {
        place += orEqual ? held <= value : held < value;
    }
    return place;
}

} // namespace

void RecentMedian::add(std::uint32_t value)
{
    // The leaving value (the oldest, or an empty place) gives up its place; the
    // values between it and the arriving value's place move by one towards it.
    const std::uint32_t leaving = _arrivals[_next];
    const std::size_t from = placeOf<false>(_sorted, leaving);
    const std::size_t to = placeOf<true>(_sorted, value);
    const auto at = [this](std::size_t place) { return _sorted.begin() + static_cast<std::ptrdiff_t>(place); };
    if (to > from) {
        std::copy(at(from + 1), at(to), at(from));
        *at(to - 1) = value;
    } else {
        std::copy_backward(at(to), at(from), at(from + 1));
        *at(to) = value;
    }
    _arrivals[_next] = value;
    _next = _next + 1 == window ? 0 : _next + 1;
    _count = std::min(_count + 1, window);
}

void RecentMedian::clear()
{
    _arrivals = _empties();
    _sorted = _empties();
    _count = 0;
    _next = 0;
}

} // namespace pelloro::sensor
