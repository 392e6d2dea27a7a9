#pragma once

#include "harnox/state/ProviderContainer.h"

#include <cstdint>
#include <memory>

namespace harnox {

/// The wall clock: microseconds since the Unix epoch. May jump when the user or
/// the network sets the system time.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::int64_t nowMicros() const = 0;
};

/// The operating system's wall clock at its finest resolution.
class SystemWallClock final : public WallClock {
public:
    std::int64_t nowMicros() const override;
};

/// Milliseconds from microseconds, rounded toward negative infinity (so that
/// -1 µs is -1 ms, not 0).
constexpr std::int64_t millisFromMicros(std::int64_t micros)
{
    const std::int64_t quotient = micros / 1000;
    return (micros % 1000 < 0) ? quotient - 1 : quotient;
}

/// The current wall-clock time in milliseconds since the Unix epoch.
inline std::int64_t nowMillis(const WallClock& clock)
{
    return millisFromMicros(clock.nowMicros());
}

/// The clock every time stamp of the app is read from; tests put a fake one here.
extern const state::Provider<std::shared_ptr<const WallClock>> wallClockProvider;

} // namespace harnox
