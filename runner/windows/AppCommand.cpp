#include "AppCommand.h"

#include "CommandOutput.h"

namespace pelloro::runner {

std::optional<std::int32_t> RunAppCommand(const EngineProject& project)
{
    CommandOutput output;
    const EngineCommandOutput forEngine = output.ForEngine();
    std::int32_t exitCode = 0;
    const bool handled = project.WithProperties([&](const EngineProperties& properties) {
        return EngineRunAppCommand(&properties, &forEngine, &exitCode);
    });
    return handled ? std::optional(exitCode) : std::nullopt;
}

} // namespace pelloro::runner
