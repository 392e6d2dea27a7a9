#include "pelloro/platform/InputEventClock.h"

namespace pelloro {
namespace {

// Qt's Windows platform plug-in stamps mouse events with its own elapsed timer at
// the moment it translates the window message, not with the message's time; the
// app cannot read that timer, so stamps are mapped by a fixed offset learnt from
// the first event (see EventTimeMapper).
class NoReadableClock final : public InputEventClock {
public:
    std::optional<std::int64_t> nowMicros() const override { return std::nullopt; }
};

} // namespace

std::shared_ptr<const InputEventClock> systemInputEventClock()
{
    return std::make_shared<NoReadableClock>();
}

bool inputStackFiltersBounces()
{
    return false;
}

} // namespace pelloro
