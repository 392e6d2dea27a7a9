#pragma once

#include "pelloro/logic/ClickStats.h"

#include <cstdint>
#include <optional>

namespace pelloro {

/// The state of the click test: the running statistics and the double-click
/// threshold in milliseconds.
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
