/*
 * Gives the process a console and reopens the C output streams on it, then brings the C++ streams
 * into step.
 */
#include "DebugConsole.h"

#include "engine/engine_c_api.h"

#include <windows.h>

#include <cstdio>
#include <io.h>
#include <iostream>

namespace pelloro::runner {

void OpenDebugConsole()
{
    // This fails when the process already has a console, whose streams then stay untouched.
    if (!AllocConsole()) {
        return;
    }
    FILE* reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stdout) != 0) {
        _dup2(_fileno(stdout), 1);
    }
    if (freopen_s(&reopened, "CONOUT$", "w", stderr) != 0) {
        _dup2(_fileno(stdout), 2);
    }
    // std::cout and std::cerr write through the reopened C files.
    std::ios::sync_with_stdio(true);
    ResyncOutput();
}

} // namespace pelloro::runner
