#pragma once

#include "harnox/state/ProviderContainer.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace pelloro {

/// The clock the platform stamps input events with, read by the app, so that an
/// event's age can be told exactly (see EventTimeMapper).
class InputEventClock {
public:
    virtual ~InputEventClock() = default;
    /// Microseconds on that clock; absent where the app cannot read it.
    virtual std::optional<std::int64_t> nowMicros() const = 0;
};

/// The operating system's: the monotonic clock on Linux (the X server and
/// libinput stamp events with it); none on Windows, where Qt stamps events with a
/// timer of its own.
std::shared_ptr<const InputEventClock> systemInputEventClock();

/// Whether the system's input stack may already filter out very short button
/// bounces before the app sees them (libinput's debouncing on Linux).
bool inputStackFiltersBounces();

/// The input event clock of the app; tests put a fake one here.
extern const harnox::state::Provider<std::shared_ptr<const InputEventClock>> inputEventClockProvider;

} // namespace pelloro
