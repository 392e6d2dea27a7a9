/*
 * Reads the monotonic clock as the input event clock, in whole microseconds.
 */
#include "pelloro/platform/InputEventClock.h"

#include <time.h>

namespace pelloro {
namespace {

class MonotonicClock final : public InputEventClock {
public:
    std::optional<std::int64_t> nowMicros() const override
    {
        timespec now{};
        if (::clock_gettime(CLOCK_MONOTONIC, &now) != 0) {
            return std::nullopt;
        }
        // Widened to 64 bits before multiplying, so that a narrower time_t cannot overflow; 2 s
        // and 5,999 ns give 2,000,005.
        return std::int64_t{now.tv_sec} * 1'000'000 + now.tv_nsec / 1'000;
    }
};

} // namespace

std::shared_ptr<const InputEventClock> systemInputEventClock()
{
    return std::make_shared<MonotonicClock>();
}

bool inputStackFiltersBounces()
{
    return true;
}

} // namespace pelloro
