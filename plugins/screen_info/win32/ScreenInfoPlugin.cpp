// Screen information on Windows: the monitor that the engine's view window is on,
// in logical pixels of that monitor's scale.

#include "screen_info_plugin.h"

#include "plugin_protocol/PluginLifetime.h"
#include "engine/MethodChannel.h"
#include "plugin_protocol/ScreenInfo.h"

#include <windows.h>

#include <cmath>
#include <cstdio>

namespace pelloro::plugins {
namespace {

using engine::MethodCall;
using engine::MethodResponder;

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

class ScreenInfoPlugin {
public:
    explicit ScreenInfoPlugin(PluginRegistrarRef registrar)
        : _registrar(registrar), _channel(PluginRegistrarGetMessenger(registrar), screenInfoChannel)
    {
        _channel.setMethodCallHandler(
            [this](const MethodCall& call, MethodResponder responder) { _handle(call, std::move(responder)); });
    }

private:
    void _handle(const MethodCall& call, MethodResponder responder)
    {
        if (call.method != screen_methods::getWindowScreen) {
            responder.error(engine::errors::notImplemented, "Unknown method \"" + call.method + "\".");
            return;
        }
        // Without a placed window the point (0, 0) decides, which Windows keeps on the primary
        // monitor.
        HWND window = _topLevelWindow();
        HMONITOR monitor = window != nullptr ? MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)
                                             : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
        MONITORINFO info{};
        // GetMonitorInfoW fails unless cbSize is set before the call.
        info.cbSize = sizeof(info);
        if (monitor == nullptr || !GetMonitorInfoW(monitor, &info)) {
            responder.error("no_screen", "The system reports no monitor.");
            return;
        }
        const std::uint32_t dpi = GetMonitorDpi(monitor);
        // A DPI of 0 counts as unknown and gives 1.0. It also keeps the scale positive, which the
        // divisions in logical() and the check in ScreenInfo::fromJson both need.
        const double scale = dpi > 0 ? dpi / baseDpi : 1.0;
        // The full monitor and the work area share one scale, so the two rectangles stay
        // comparable.
        const ScreenInfo screen{logicalRect(info.rcMonitor, scale), logicalRect(info.rcWork, scale), scale};
        responder.success(screen.toJson());
    }

    /// The top-level window that holds the engine's view; null while it has none.
    HWND _topLevelWindow() const
    {
        const ViewRef view = PluginRegistrarGetView(_registrar);
        HWND viewWindow = view != nullptr ? ViewGetHWND(view) : nullptr;
        HWND root = viewWindow != nullptr ? GetAncestor(viewWindow, GA_ROOT) : nullptr;
        // A view that is its own root, or whose root still has the child style, has not been put
        // into a real window yet. Its position says nothing about the monitor, so the caller gets
        // null and uses the primary one.
        if (root == nullptr || root == viewWindow || (GetWindowLongPtrW(root, GWL_STYLE) & WS_CHILD) != 0) {
            return nullptr;
        }
        return root;
    }

    PluginRegistrarRef _registrar;
    engine::MethodChannel _channel;
};

} // namespace
} // namespace pelloro::plugins

extern "C" void RegisterScreenPlugin(PluginRegistrarRef registrar)
{
    pelloro::plugins::attachPlugin<pelloro::plugins::ScreenInfoPlugin>(registrar, "screen information plug-in");
}
