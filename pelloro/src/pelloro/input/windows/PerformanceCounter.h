#pragma once

#include <cstdint>

namespace pelloro::input {

/// The performance counter (QueryPerformanceCounter) in microseconds: the
/// system's monotonic clock of the finest grain.
std::int64_t performanceCounterMicros();

} // namespace pelloro::input
