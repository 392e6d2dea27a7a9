#include "harnox/platform/WallClock.h"

#include <windows.h>

namespace harnox {

std::int64_t SystemWallClock::nowMicros() const
{
    // The precise variant has sub-microsecond resolution; GetSystemTimeAsFileTime
    // would advance only with the 15.6 ms timer tick.
    FILETIME fileTime{};
    GetSystemTimePreciseAsFileTime(&fileTime);
    ULARGE_INTEGER ticks{};
    ticks.LowPart = fileTime.dwLowDateTime;
    ticks.HighPart = fileTime.dwHighDateTime;
    // 100 ns ticks since 1601-01-01; the Unix epoch lies 11644473600 s later.
    constexpr std::int64_t epochOffsetTicks = 116444736000000000LL;
    const auto sinceEpochTicks = static_cast<std::int64_t>(ticks.QuadPart) - epochOffsetTicks;
    const std::int64_t quotient = sinceEpochTicks / 10;
    return (sinceEpochTicks % 10 < 0) ? quotient - 1 : quotient;
}

} // namespace harnox
