#pragma once

#include "harnox/platform/WallClock.h"

namespace harnox::testing {

/// A wall clock that moves only when told to.
class FakeWallClock final : public WallClock {
public:
    explicit FakeWallClock(std::int64_t micros = 0) : _micros(micros) {}
    std::int64_t nowMicros() const override { return _micros; }
    void setMillis(std::int64_t millis) { _micros = millis * 1000; }
    void setMicros(std::int64_t micros) { _micros = micros; }
    void advanceMillis(std::int64_t millis) { _micros += millis * 1000; }

private:
    std::int64_t _micros;
};

} // namespace harnox::testing
