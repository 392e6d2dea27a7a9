/*
 * Runs the click test on one state value: each change copies the current state with a part
 * replaced and publishes the copy through setState. The threshold comes from the settings in build
 * and goes back there in setThreshold.
 */
#include "pelloro/logic/ZelController.h"

#include "harnox/platform/WallClock.h"
#include "harnox/services/SettingsService.h"

#include <algorithm>

namespace pelloro {
namespace {
constexpr std::string_view thresholdKey = "zel.threshold";
}

ZelState ZelController::build()
{
    const auto settings = ref().watch(harnox::settingsServiceProvider);
    // A stored value is used exactly as stored, even outside the slider's range;
    // only setThreshold clamps.
    return ZelState{ClickStats(), settings->getInt(thresholdKey).value_or(defaultThresholdMs)};
}

void ZelController::record(ClickButton button)
{
    recordAt(button, harnox::nowMillis(*ref().read(harnox::wallClockProvider)));
}

void ZelController::recordAt(ClickButton button, std::int64_t timeMs)
{
    const ZelState& current = state();
    // The press is judged by the threshold in force now; a later change does not go back over
    // recorded presses.
    setState(current.copyWith(current.stats.record(ClickEvent{button, timeMs}, current.thresholdMs)));
}

void ZelController::reset()
{
    setState(state().copyWith(ClickStats()));
}

harnox::Completion ZelController::setThreshold(std::int64_t thresholdMs)
{
    // 100 becomes 250 and 1000 becomes 900.
    const std::int64_t clamped = std::clamp(thresholdMs, minThresholdMs, maxThresholdMs);
    setState(state().copyWith(std::nullopt, clamped));
    return ref().read(harnox::settingsServiceProvider)->setInt(thresholdKey, clamped);
}

} // namespace pelloro
