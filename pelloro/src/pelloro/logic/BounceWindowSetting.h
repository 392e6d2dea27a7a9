#pragma once

#include "harnox/services/Completion.h"
#include "harnox/services/SettingsService.h"

#include <cstdint>

namespace pelloro {

/// The bounce window of the switch diagnostics as the settings keep it, under
/// "diag.bounceWindow" (milliseconds).

/// The stored window clamped to 5..150 ms; 60 ms when nothing usable is stored.
std::int64_t storedBounceWindowMs(const harnox::SettingsService& settings);
/// Stores `ms` clamped to 5..150; the completion is the file write's.
harnox::Completion storeBounceWindowMs(harnox::SettingsService& settings, std::int64_t ms);

} // namespace pelloro
