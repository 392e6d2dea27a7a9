// Window management on Windows: carries out the app's window requests on the
// top-level window that holds the engine's view (the runner's window).
//
// Sizes arrive in logical pixels and are scaled by the DPI of the window's monitor
// as the engine reports it. "size" and "minimumSize" are client-area sizes; the
// frame is added as the window has it at that moment. The minimum size is held by
// a subclass of the window that answers WM_GETMINMAXINFO, installed on first need
// and removed when the engine ends or the window goes.

#include "window_management_plugin.h"

#include "plugin_protocol/PluginLifetime.h"
#include "engine/MethodChannel.h"
#include "plugin_protocol/WindowOptions.h"

#include "TopLevelWindow.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

namespace pelloro::plugins {
namespace {

using engine::Json;
using engine::MethodCall;
using engine::MethodResponder;
using engine::MethodResult;

// Windows counts 96 DPI as 100 percent, so a DPI divided by this gives the scale: 144 becomes 1.5.
constexpr double baseDpi = 96.0;
// Together with the procedure's address, this id names the subclass, so installing and removing
// must pass the same pair.
constexpr UINT_PTR subclassId = 1;

/// The scale of the monitor that `window` is on (1.0 = 96 DPI).
double scaleOf(HWND window)
{
    // A DPI of 0 falls back to scale 1.0, so sizes are never multiplied by zero.
    const std::uint32_t dpi = GetMonitorDpi(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
    return dpi > 0 ? dpi / baseDpi : 1.0;
}

// Rounds to the nearest physical pixel: 801 at scale 1.25 is 1001.25 and gives 1001. Negative
// results become 0, and the upper limit of half the LONG range leaves room for the frame that
// outerSizeFor adds.
LONG physical(std::int32_t logical, double scale)
{
    const double value = std::round(static_cast<double>(logical) * scale);
    return static_cast<LONG>(std::clamp(value, 0.0, static_cast<double>(std::numeric_limits<LONG>::max() / 2)));
}

/// The frame's share of the window's outer size: outer size minus client size.
SIZE frameExtent(HWND window)
{
    RECT outer{};
    RECT client{};
    if (!IsIconic(window) && GetWindowRect(window, &outer) && GetClientRect(window, &client)) {
        // GetClientRect reports left and top as 0, so right and bottom already are the client
        // width and height.
        return {(outer.right - outer.left) - client.right, (outer.bottom - outer.top) - client.bottom};
    }
    // A minimised window has no client area to measure; ask what its style implies.
    RECT adjusted{0, 0, 0, 0};
    // Growing an empty rectangle leaves the frame alone: left and top turn negative, right and
    // bottom positive, and their differences are its extent. FALSE means that no menu bar is
    // counted.
    AdjustWindowRectEx(&adjusted, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    return {adjusted.right - adjusted.left, adjusted.bottom - adjusted.top};
}

/// The outer size of `window` for a client area of `size` logical pixels.
SIZE outerSizeFor(HWND window, const LogicalSize& size)
{
    // Only the client size is scaled, because the frame is already measured in physical pixels.
    // With 800 x 600 at scale 1.5 and a frame of 16 x 39, the result is 1216 x 939.
    const double scale = scaleOf(window);
    const SIZE frame = frameExtent(window);
    return {physical(size.width, scale) + frame.cx, physical(size.height, scale) + frame.cy};
}

/// Sets or clears `bits` in one of the window's style words; true when it changed.
bool setStyleBits(HWND window, int which, LONG_PTR bits, bool on)
{
    const LONG_PTR style = GetWindowLongPtrW(window, which);
    const LONG_PTR wanted = on ? (style | bits) : (style & ~bits);
    // The early return spares an unchanged window the frame update, and tells _apply that no hide
    // and show is needed.
    if (wanted == style) {
        return false;
    }
    SetWindowLongPtrW(window, which, wanted);
    // Windows keeps frame data cached after a style change. SWP_FRAMECHANGED makes it recalculate
    // the client area, which later frame measurements depend on; the other flags leave position,
    // size, order and activation alone.
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

class WindowManagerPlugin {
public:
    explicit WindowManagerPlugin(PluginRegistrarRef registrar)
        : _registrar(registrar), _channel(PluginRegistrarGetMessenger(registrar), windowManagerChannel),
          _screenChannel(PluginRegistrarGetMessenger(registrar), screenInfoChannel)
    {
        // The handler keeps a plain pointer to this object, as the window subclass does. The
        // object must therefore stay at its address, which is why copying is deleted below.
        _channel.setMethodCallHandler(
            [this](const MethodCall& call, MethodResponder responder) { _handle(call, std::move(responder)); });
    }

    WindowManagerPlugin(const WindowManagerPlugin&) = delete;
    WindowManagerPlugin& operator=(const WindowManagerPlugin&) = delete;

    // The subclass carries `this` as its data, so it has to be off the window before the object's
    // memory goes.
    ~WindowManagerPlugin() { _removeSubclass(); }

private:
    void _handle(const MethodCall& call, MethodResponder responder)
    {
        if (call.method == window_methods::ensureInitialized) {
            responder.success();
            return;
        }
        const bool needsWindow = call.method == window_methods::waitUntilReadyToShow
                                 || call.method == window_methods::show || call.method == window_methods::focus;
        // Unknown methods are refused before the window is looked up, so they give notImplemented
        // even while the engine has no view window.
        if (!needsWindow) {
            responder.error(engine::errors::notImplemented, "Unknown method \"" + call.method + "\".");
            return;
        }
        HWND window = _topLevelWindow();
        if (window == nullptr) {
            responder.error(window_errors::noWindow, "The engine has no view window.");
        } else if (call.method == window_methods::waitUntilReadyToShow) {
            _waitUntilReadyToShow(window, call.args, std::move(responder));
        } else if (call.method == window_methods::show) {
            // SW_SHOW would leave a minimised window minimised, so that case needs SW_RESTORE.
            ShowWindow(window, IsIconic(window) ? SW_RESTORE : SW_SHOW);
            responder.success();
        } else {
            // Only focus is left here, since needsWindow let through three methods and the other
            // two are handled above. Windows may decline a foreground change, and the reply does
            // not depend on it.
            BringWindowToTop(window);
            SetForegroundWindow(window);
            responder.success();
        }
    }

    void _waitUntilReadyToShow(HWND window, const Json& args, MethodResponder responder)
    {
        auto parsed = WindowOptions::parse(args);
        if (const auto* problem = std::get_if<std::string>(&parsed)) {
            responder.error(engine::errors::invalidArguments, *problem);
            return;
        }
        const auto& options = std::get<WindowOptions>(parsed);
        // Everything but centring is applied at once, so the later centring step measures the
        // window at its new size.
        _apply(window, options);
        if (!options.center) {
            responder.success();
            return;
        }
        // Centring needs the monitor's work area; the answer comes on a later turn,
        // by which time the window may be gone.
        _screenChannel.invokeMethod(screen_methods::getWindowScreen, nullptr,
                                    [this, window, responder](const MethodResult& result) mutable {
                                        // The handle is compared with the current top-level window
                                        // as well, because the view may by then sit in another
                                        // window.
                                        if (IsWindow(window) && window == _topLevelWindow()) {
                                            _center(window, result);
                                        }
                                        // The reply is sent whether or not the window was centred,
                                        // so the caller is not left waiting when the window has
                                        // gone.
                                        responder.success();
                                    });
    }

    void _apply(HWND window, const WindowOptions& options)
    {
        // Absent options leave the window as it is. The order matters: the title bar style changes
        // the frame, so it comes before the minimum size and the size, which both add the current
        // frame to a client size.
        if (options.title) {
            SetWindowTextW(window, engine::wideFromUtf8(*options.title).c_str());
        }
        if (options.titleBarStyle) {
            setStyleBits(window, GWL_STYLE, WS_CAPTION, *options.titleBarStyle == TitleBarStyle::normal);
        }
        if (options.skipTaskbar) {
            // A tool window has no taskbar button; the taskbar notices the change
            // only when the window is shown again.
            if (setStyleBits(window, GWL_EXSTYLE, WS_EX_TOOLWINDOW, *options.skipTaskbar) && IsWindowVisible(window)) {
                ShowWindow(window, SW_HIDE);
                // SW_SHOWNA brings the window back without activating it, so the change does not
                // take the focus.
                ShowWindow(window, SW_SHOWNA);
            }
        }
        if (options.backgroundColor) {
            // A see-through colour leaves the background to the content.
            const ArgbColor color = *options.backgroundColor;
            // Alpha only decides whether there is a colour at all: 0 clears it, while 128 paints
            // the same solid colour as 255.
            _background = color.alpha != 0 ? std::optional(RGB(color.red, color.green, color.blue)) : std::nullopt;
            if (_background) {
                _installSubclass(window);
            }
            // TRUE asks for the background to be erased too, which sends WM_ERASEBKGND to the
            // subclass. This is also needed after clearing a colour, to get rid of the old one.
            InvalidateRect(window, nullptr, TRUE);
        }
        if (options.minimumSize) {
            _minimumSize = *options.minimumSize;
            _installSubclass(window);
            // Windows asks for the limits when a window is being sized or moved, not when the
            // stored minimum changes, so a window that is already too small is enlarged here.
            _growToMinimum(window);
        }
        if (options.size) {
            const SIZE outer = outerSizeFor(window, *options.size);
            SetWindowPos(window, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }

    static void _center(HWND window, const MethodResult& screenResult)
    {
        std::optional<RECT> workArea;
        if (screenResult.ok()) {
            if (const auto info = ScreenInfo::fromJson(screenResult.value())) {
                const double scale = info->scaleFactor;
                const auto scaled = [scale](std::int32_t value) {
                    return static_cast<LONG>(std::lround(static_cast<double>(value) * scale));
                };
                const LogicalRect& area = info->workArea;
                // Logical units become physical pixels, with the width scaled by itself and added
                // to the left edge. At scale 1.5, x 1280 and width 1280 give left 1920 and right
                // 3840.
                workArea = RECT{scaled(area.x), scaled(area.y), scaled(area.x) + scaled(area.width),
                                scaled(area.y) + scaled(area.height)};
            }
        }
        if (!workArea) {
            // Without the screen-information plug-in: the window's own monitor.
            MONITORINFO info{};
            info.cbSize = sizeof(info);
            if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info)) {
                return;
            }
            workArea = info.rcWork;
        }
        RECT outer{};
        if (!GetWindowRect(window, &outer)) {
            return;
        }
        // The values are physical pixels by now, despite the type's name. A RECT from 1920 to 3840
        // becomes x 1920 and width 1920; x is negative for a monitor left of the primary one.
        const LogicalRect area{workArea->left, workArea->top, workArea->right - workArea->left,
                               workArea->bottom - workArea->top};
        const LogicalPoint origin = centeredOrigin(area, {outer.right - outer.left, outer.bottom - outer.top});
        SetWindowPos(window, nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void _growToMinimum(HWND window)
    {
        RECT outer{};
        // Minimised and maximised windows are left alone, as their current rectangle is not the
        // normal size that the minimum is meant for.
        if (!_minimumSize || IsIconic(window) || IsZoomed(window) || !GetWindowRect(window, &outer)) {
            return;
        }
        const SIZE minimum = outerSizeFor(window, *_minimumSize);
        // Each dimension is raised separately and never reduced, so a window that is wide enough
        // but too low changes only in height.
        const LONG width = std::max(outer.right - outer.left, minimum.cx);
        const LONG height = std::max(outer.bottom - outer.top, minimum.cy);
        if (width != outer.right - outer.left || height != outer.bottom - outer.top) {
            SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }

    void _installSubclass(HWND window)
    {
        // One subclass serves both the minimum size and the background, so the second need finds
        // it in place.
        if (_subclassed == window) {
            return;
        }
        _removeSubclass();
        if (SetWindowSubclass(window, &WindowManagerPlugin::_subclassProc, subclassId,
                              reinterpret_cast<DWORD_PTR>(this))) {
            // Remembered only on success, so a failed installation is tried again at the next
            // need.
            _subclassed = window;
        }
    }

    void _removeSubclass()
    {
        if (_subclassed != nullptr) {
            RemoveWindowSubclass(_subclassed, &WindowManagerPlugin::_subclassProc, subclassId);
            _subclassed = nullptr;
        }
    }

    static LRESULT CALLBACK _subclassProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                          DWORD_PTR data)
    {
        auto* plugin = reinterpret_cast<WindowManagerPlugin*>(data);
        switch (message) {
        case WM_GETMINMAXINFO: {
            // The rest of the chain fills in its limits first. The minimum is then merged with
            // max, so it can raise a limit set by others but not lower it.
            const LRESULT result = DefSubclassProc(window, message, wparam, lparam);
            auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
            if (limits != nullptr && plugin->_minimumSize) {
                // Worked out anew for each message, so the limit follows the window to a monitor
                // with another DPI and takes in a changed frame.
                const SIZE minimum = outerSizeFor(window, *plugin->_minimumSize);
                limits->ptMinTrackSize.x = std::max(limits->ptMinTrackSize.x, minimum.cx);
                limits->ptMinTrackSize.y = std::max(limits->ptMinTrackSize.y, minimum.cy);
            }
            return result;
        }
        case WM_ERASEBKGND:
            if (plugin->_background) {
                RECT client{};
                GetClientRect(window, &client);
                HBRUSH brush = CreateSolidBrush(*plugin->_background);
                FillRect(reinterpret_cast<HDC>(wparam), &client, brush);
                DeleteObject(brush);
                // A nonzero result tells Windows that the background is done. Without a colour the
                // message goes down the chain as usual.
                return 1;
            }
            break;
        case WM_NCDESTROY:
            // A subclass must be removed before its window is gone. This also clears _subclassed,
            // so the destructor does not touch a dead handle; the message still travels on below.
            plugin->_removeSubclass();
            break;
        default:
            break;
        }
        return DefSubclassProc(window, message, wparam, lparam);
    }

    /// The top-level window that holds the engine's view; null while it has none.
    HWND _topLevelWindow() const
    {
        const ViewRef view = PluginRegistrarGetView(_registrar);
        HWND viewWindow = view != nullptr ? ViewGetHWND(view) : nullptr;
        HWND root = viewWindow != nullptr ? GetAncestor(viewWindow, GA_ROOT) : nullptr;
        // A view that is its own root has not been placed in a host window yet, so it counts as
        // having none.
        if (root == nullptr || root == viewWindow || (GetWindowLongPtrW(root, GWL_STYLE) & WS_CHILD) != 0) {
            return nullptr;
        }
        return root;
    }

    PluginRegistrarRef _registrar;
    engine::MethodChannel _channel;
    engine::MethodChannel _screenChannel;
    HWND _subclassed = nullptr;
    // Both values outlast the request that set them, because the subclass reads them at each
    // message; a request that omits an option keeps the earlier value.
    std::optional<LogicalSize> _minimumSize;
    std::optional<COLORREF> _background;
};

} // namespace
} // namespace pelloro::plugins

extern "C" void RegisterWindowPlugin(PluginRegistrarRef registrar)
{
    pelloro::plugins::attachPlugin<pelloro::plugins::WindowManagerPlugin>(registrar, "window-management plug-in");
}
