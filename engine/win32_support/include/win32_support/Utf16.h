#pragma once

#include <string>

namespace pelloro::win32 {

/// `utf8` as UTF-16 for the wide Windows functions (invalid bytes become U+FFFD).
std::wstring wideFromUtf8(const std::string& utf8);

} // namespace pelloro::win32
