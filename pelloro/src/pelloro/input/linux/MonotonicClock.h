#pragma once

#include <cstdint>

namespace pelloro::input {

/// CLOCK_MONOTONIC in microseconds: the clock the Linux sources time their
/// reports by (the kernel's stamps, and the X11 raw events' arrival).
std::int64_t monotonicMicros();

} // namespace pelloro::input
