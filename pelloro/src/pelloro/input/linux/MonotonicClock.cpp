/*
 * Turns the kernel's monotonic time into whole microseconds, cutting off the leftover nanoseconds.
 */
#include "pelloro/input/linux/MonotonicClock.h"

#include <time.h>

namespace pelloro::input {

std::int64_t monotonicMicros()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000 + now.tv_nsec / 1'000;
}

} // namespace pelloro::input
