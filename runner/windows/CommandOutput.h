#pragma once

#include "engine/engine_c_api.h"

#include <windows.h>

#include <cstdint>
#include <string_view>

namespace pelloro::runner {

/// Puts a command's output on the process's standard output and error the way
/// each of them needs it: text for a console goes as UTF-16 (so that every
/// language reads right whatever the console's code page), text for a pipe or a
/// file as its UTF-8 bytes. A program of the Windows subsystem started from a
/// console without redirection has no standard handles even after attaching to
/// that console; its text then goes to the console's own output. Without a
/// console or a handle (started from Explorer) nothing is written.
class CommandOutput {
public:
    CommandOutput() = default;
    ~CommandOutput();
    CommandOutput(const CommandOutput&) = delete;
    CommandOutput& operator=(const CommandOutput&) = delete;

    /// `text` (UTF-8) on ENGINE_COMMAND_STANDARD_OUTPUT or ENGINE_COMMAND_STANDARD_ERROR.
    void Write(std::int32_t stream, std::string_view text);

    /// The engine's record of this writer; valid as long as the object.
    EngineCommandOutput ForEngine();

private:
    HANDLE _handleFor(std::int32_t stream);

    HANDLE _console = INVALID_HANDLE_VALUE;
    bool _consoleTried = false;
};

} // namespace pelloro::runner
