#pragma once

namespace pelloro::runner {

/// Creates a console for the process and routes standard output and standard
/// error to it (for a start under a debugger without a console of its own). Does
/// nothing when no console can be created.
void OpenDebugConsole();

} // namespace pelloro::runner
