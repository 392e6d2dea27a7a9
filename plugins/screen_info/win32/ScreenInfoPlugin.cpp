// Screen information on Windows: the monitor that the engine's view window is on,
// in logical pixels of that monitor's scale.

#include "screen_info_plugin.h"

#include "plugin_protocol/ScreenPlugin.h"

#include "win32_support/TopLevelWindow.h"

#include <windows.h>

#include <cmath>

namespace pelloro::plugins {
namespace {

// A double on purpose: 144 / 96.0 gives 1.5, where integer division would give 1.
constexpr double baseDpi = 96.0;

// lround takes halves away from zero, on both sides of the origin: at a scale of 2.0, 3 becomes 2
// and -3 becomes -2. Monitors left of or above the primary one have negative coordinates.
std::int32_t logical(LONG physical, double scale)
{
    return static_cast<std::int32_t>(std::lround(static_cast<double>(physical) / scale));
}

// The size is scaled from the physical width and height, not from the rounded edges, so it does
// not depend on where the monitor stands. At a scale of 1.5, 2560 x 1440 becomes 1707 x 960.
LogicalRect logicalRect(const RECT& rect, double scale)
{
    return {logical(rect.left, scale), logical(rect.top, scale), logical(rect.right - rect.left, scale),
            logical(rect.bottom - rect.top, scale)};
}

std::optional<ScreenInfo> win32ScreenOfView(EngineNativeWindow view)
{
    HWND window = win32::topLevelWindowOf(view);
    HMONITOR monitor = window != nullptr ? MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)
                                         : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (monitor == nullptr || !GetMonitorInfoW(monitor, &info)) {
        return std::nullopt;
    }
    const std::uint32_t dpi = GetMonitorDpi(monitor);
    const double scale = dpi > 0 ? dpi / baseDpi : 1.0;
    return ScreenInfo{logicalRect(info.rcMonitor, scale), logicalRect(info.rcWork, scale), scale};
}

} // namespace
} // namespace pelloro::plugins

extern "C" void RegisterScreenPlugin(PluginRegistrarRef registrar)
{
    pelloro::plugins::registerScreenPlugin(registrar, &pelloro::plugins::win32ScreenOfView);
}
