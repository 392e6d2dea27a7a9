#include "harnox/platform/WallClock.h"

#include <chrono>

namespace harnox {

std::int64_t SystemWallClock::nowMicros() const
{
    // The system clock here has nanosecond resolution.
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::floor<std::chrono::microseconds>(sinceEpoch).count();
}

} // namespace harnox
