#pragma once

#include "harnox/platform/TickSource.h"
#include "harnox/state/ProviderContainer.h"

#include <QElapsedTimer>

#include <memory>

namespace harnox {

/// The real clock: time from the system's monotonic clock, callbacks from Qt's
/// precise timers on the thread that starts them (which runs an event loop).
class QtTickSource final : public TickSource {
public:
    QtTickSource();

    Duration now() const override;
    Ticker every(Duration interval, std::function<void()> onTick) override;
    Ticker after(Duration delay, std::function<void()> onTick) override;

private:
    QElapsedTimer _clock;
};

/// The time every timer of the interface follows; tests put a ManualTickSource here.
extern const state::Provider<std::shared_ptr<TickSource>> tickSourceProvider;

} // namespace harnox
