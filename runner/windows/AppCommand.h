#pragma once

#include "EngineProject.h"

#include <cstdint>
#include <optional>

namespace pelloro::runner {

/// Offers the command line to the app (EngineRunAppCommand) before any window
/// exists, its output going through a `CommandOutput`; the exit code of the
/// command the app carried out, none when the arguments are no command.
std::optional<std::int32_t> RunAppCommand(const EngineProject& project);

} // namespace pelloro::runner
