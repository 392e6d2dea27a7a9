#pragma once

#include "pelloro/logic/ClickStats.h"

#include <cstdint>
#include <optional>

namespace pelloro {

/// The state of the click test: the running statistics and the double-click
/// threshold in milliseconds.
///
/// "Zel" is the click test's short name throughout this code and in its settings
/// key "zel.threshold": ZelState is the click test's state, ZelController the
/// click test's controller (its only writer), and zelProvider the state
/// container's entry that holds both and that the test screen watches.
struct ZelState {
    ClickStats stats;
    std::int64_t thresholdMs = 500;

    /// A copy with each given field replaced.
    ZelState copyWith(std::optional<ClickStats> newStats = std::nullopt,
                      std::optional<std::int64_t> newThresholdMs = std::nullopt) const
    {
        return ZelState{newStats ? std::move(*newStats) : stats, newThresholdMs.value_or(thresholdMs)};
    }

    friend bool operator==(const ZelState&, const ZelState&) = default;
};

} // namespace pelloro
