#pragma once

#include <windows.h>

#include <cstdint>

namespace pelloro::win32 {

/// The effective DPI of `monitor` from Shcore's GetDpiForMonitor, looked up at each
/// call so that a library using it also loads on systems without it; 96 when the
/// library, the function or the monitor's answer is missing.
std::uint32_t shcoreMonitorDpi(HMONITOR monitor);

} // namespace pelloro::win32
