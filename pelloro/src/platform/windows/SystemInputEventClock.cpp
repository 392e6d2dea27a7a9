#include "platform/InputEventClock.h"

#include <windows.h>

namespace pelloro {
namespace {

// Window messages carry the tick count of the moment they were posted.
class TickCountClock final : public InputEventClock {
public:
    std::optional<std::int64_t> nowMicros() const override
    {
        return static_cast<std::int64_t>(::GetTickCount64()) * 1'000;
    }
};

} // namespace

std::shared_ptr<const InputEventClock> systemInputEventClock()
{
    return std::make_shared<TickCountClock>();
}

bool inputStackFiltersBounces()
{
    return false;
}

} // namespace pelloro
