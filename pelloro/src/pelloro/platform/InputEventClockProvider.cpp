/*
 * Defines the provider of the input event clock, which creates the operating system's clock by
 * default.
 */
#include "pelloro/platform/InputEventClock.h"

namespace pelloro {

const harnox::state::Provider<std::shared_ptr<const InputEventClock>> inputEventClockProvider(
    "inputEventClockProvider", [](harnox::state::Ref&) -> std::shared_ptr<const InputEventClock> {
        return systemInputEventClock();
    });

} // namespace pelloro
