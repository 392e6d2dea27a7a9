/*
 * Copies the caller's C properties into strings and vectors the engine owns, so nothing points
 * into the caller's memory afterwards.
 */
#include "EngineProject.h"

namespace pelloro::engine {

namespace {

template<typename Char>
std::basic_string<Char> copyOf(const Char* text)
{
    // Building a string from a null pointer is undefined, hence the check.
    return text != nullptr ? std::basic_string<Char>(text) : std::basic_string<Char>();
}

} // namespace

EngineProject EngineProject::fromProperties(const EngineProperties& properties)
{
    EngineProject project;
    project.assetsPath = copyOf(properties.assetsPath);
    project.icuDataPath = copyOf(properties.icuDataPath);
    project.appLibraryPath = copyOf(properties.appLibraryPath);
    project.entryPointName = copyOf(properties.entryPointName);
    if (properties.entryPointArgc > 0 && properties.entryPointArgv != nullptr) {
        for (std::int32_t index = 0; index < properties.entryPointArgc; ++index) {
            // A null argument becomes an empty string and keeps its position: {"a", null, "b"}
            // gives three arguments, not two.
            project.entryPointArguments.push_back(copyOf(properties.entryPointArgv[index]));
        }
    }
    project.gpuPreference = properties.gpuPreference;
    project.uiThreadPolicy = properties.uiThreadPolicy;
    return project;
}

} // namespace pelloro::engine
