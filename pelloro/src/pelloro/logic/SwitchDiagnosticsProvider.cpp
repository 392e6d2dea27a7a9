/*
 * Creates the shared set of runs, reading the stored bounce window through the settings service so
 * that the runs start with it.
 */
#include "pelloro/logic/SwitchDiagnosticsProvider.h"

#include "pelloro/logic/BounceWindowSetting.h"
#include "harnox/services/SettingsService.h"

namespace pelloro {

const harnox::state::Provider<std::shared_ptr<SwitchDiagnosticsRuns>> switchDiagnosticsProvider(
    "switchDiagnosticsProvider", [](harnox::state::Ref& ref) {
        return std::make_shared<SwitchDiagnosticsRuns>(
            storedBounceWindowMs(*ref.read(harnox::settingsServiceProvider)));
    });

} // namespace pelloro
