#pragma once

#include <windows.h>

#include <string>

namespace pelloro::engine {

/// The top-level window that holds the child window `view`; null while the view
/// has none (it is not yet placed into a window, or sits under a message-only one).
HWND topLevelWindowOf(HWND view);

/// `utf8` as UTF-16 for the wide Windows functions (invalid bytes become U+FFFD).
std::wstring wideFromUtf8(const std::string& utf8);

} // namespace pelloro::engine
