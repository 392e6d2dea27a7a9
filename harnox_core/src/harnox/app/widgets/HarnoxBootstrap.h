#pragma once

#include "harnox/app/AppSpec.h"
#include "harnox/app/widgets/HarnoxApp.h"
#include "harnox/state/ProviderContainer.h"

#include <string>
#include <vector>

namespace harnox {

/// The shared core's start-up routine, run by the app's entry inside the engine.
class HarnoxBootstrap {
public:
    /// Prepares the window through the window-management plug-in (every failure
    /// there is swallowed), opens the settings store in `settingsDirectory()` (an
    /// empty store kept in memory when that folder cannot be used), creates the
    /// state container with the identity, the store and then `overrides`, and
    /// hands the root `HarnoxApp` showing `home` to the engine's view.
    static void run(AppSpec identity, HomeBuilder home, std::vector<state::Override> overrides = {});

    /// The settings folder for `identity`, by the environment.
    static std::string settingsDirectory(const AppSpec& identity);
};

} // namespace harnox
