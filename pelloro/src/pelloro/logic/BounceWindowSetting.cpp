/*
 * Reads and writes the bounce window through the settings service, with the same clamp in both
 * directions.
 */
#include "pelloro/logic/BounceWindowSetting.h"

#include "pelloro/logic/SwitchDiagnostics.h"

#include <algorithm>
#include <string_view>

namespace pelloro {
namespace {
constexpr std::string_view bounceWindowKey = "diag.bounceWindow";

std::int64_t clamped(std::int64_t ms)
{
    return std::clamp(ms, SwitchDiagnostics::minBounceWindowMs, SwitchDiagnostics::maxBounceWindowMs);
}
} // namespace

std::int64_t storedBounceWindowMs(const harnox::SettingsService& settings)
{
    // Clamping again on reading covers a value that reached the settings by another way: a stored
    // 500 reads as 150.
    return clamped(settings.getInt(bounceWindowKey).value_or(SwitchDiagnostics::defaultBounceWindowMs));
}

harnox::Completion storeBounceWindowMs(harnox::SettingsService& settings, std::int64_t ms)
{
    return settings.setInt(bounceWindowKey, clamped(ms));
}

} // namespace pelloro
