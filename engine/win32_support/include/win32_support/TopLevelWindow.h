#pragma once

#include <windows.h>

namespace pelloro::win32 {

/// The top-level window that holds the child window `view`; null while the view
/// has none (it is not yet placed into a window, or sits under a message-only one).
HWND topLevelWindowOf(HWND view);

} // namespace pelloro::win32
