#pragma once

#include "engine/engine_c_api.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pelloro::engine {

using PathString = std::basic_string<EnginePathChar>;

/// The engine's own copy of what it was told to load.
struct EngineProject {
    PathString assetsPath;
    PathString icuDataPath;
    PathString appLibraryPath;
    std::string entryPointName;
    std::vector<std::string> entryPointArguments;
    std::int32_t gpuPreference = 0;
    std::int32_t uiThreadPolicy = 0;

    /// Copies the properties; null strings become empty ones, and the argument
    /// array is read only when the count is positive.
    static EngineProject fromProperties(const EngineProperties& properties);
};

} // namespace pelloro::engine
