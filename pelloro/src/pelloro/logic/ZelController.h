#pragma once

#include "pelloro/logic/ZelState.h"
#include "harnox/services/Completion.h"
#include "harnox/state/ProviderContainer.h"

namespace pelloro {

/// The click test's controller ("Zel" is the click test's short name, see
/// ZelState): it owns the test, records presses, resets the run, and holds the
/// double-click threshold, which it keeps in the settings under "zel.threshold".
class ZelController : public harnox::state::Notifier<ZelState> {
public:
    static constexpr std::int64_t defaultThresholdMs = 500;
    static constexpr std::int64_t minThresholdMs = 250;
    static constexpr std::int64_t maxThresholdMs = 900;

    /// Records one press of `button`, stamped with the wall clock now.
    void record(ClickButton button);
    /// Records one press of `button` that happened at `timeMs` (wall-clock
    /// milliseconds), such as the time the input event carries.
    void recordAt(ClickButton button, std::int64_t timeMs);
    /// Empties the statistics; the threshold stays.
    void reset();
    /// Clamps to 250..900, publishes at once, then writes the setting; the
    /// completion is the write's.
    harnox::Completion setThreshold(std::int64_t thresholdMs);

protected:
    ZelState build() override;
};

} // namespace pelloro
