#pragma once

#include <windows.h>

namespace pelloro::engine {

/// Where a view backend on Windows sees the messages of the runner's top-level
/// window before the runner handles them (ViewBackend::topLevelWindowHook).
class TopLevelWindowHook {
public:
    /// True when the message is consumed, with `result` set.
    virtual bool handleTopLevelWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) = 0;

protected:
    ~TopLevelWindowHook() = default;
};

} // namespace pelloro::engine
