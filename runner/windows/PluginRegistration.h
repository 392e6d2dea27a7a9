#pragma once

#include "engine/engine_c_api.h"

namespace pelloro::runner {

/// Registers the screen-information plug-in, then the window-management plug-in,
/// each with the registrar that `engine` gives for its registration name.
void RegisterPluginLibraries(EngineRef engine);

} // namespace pelloro::runner
