// Window management on Windows: carries out the app's window requests on the
// top-level window that holds the engine's view (the runner's window).
//
// Sizes arrive in logical pixels and are scaled by the DPI of the window's monitor
// as the engine reports it. "size" and "minimumSize" are client-area sizes; the
// frame is added as the window has it at that moment. The minimum size and the
// background are held by a subclass of the window (WindowDecorations).

#include "window_management_plugin.h"

#include "plugin_protocol/WindowPlugin.h"

#include "win32_support/TopLevelWindow.h"
#include "win32_support/Utf16.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace pelloro::plugins {
namespace {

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

/// What the plug-in adds to the window's own behaviour: the minimum size (an
/// answer to WM_GETMINMAXINFO) and the background colour, through a subclass of the
/// window installed on first need and removed when the plug-in ends or the window
/// goes.
class WindowDecorations {
public:
    WindowDecorations() = default;
    WindowDecorations(const WindowDecorations&) = delete;
    WindowDecorations& operator=(const WindowDecorations&) = delete;
    ~WindowDecorations() { _removeSubclass(); }

    /// Without a colour the background is left to the content.
    void setBackground(HWND window, std::optional<COLORREF> background)
    {
        _background = background;
        if (_background) {
            _installSubclass(window);
        }
        InvalidateRect(window, nullptr, TRUE);
    }

    void setMinimumSize(HWND window, const LogicalSize& minimumSize)
    {
        _minimumSize = minimumSize;
        _installSubclass(window);
        _growToMinimum(window);
    }

private:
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
        if (_subclassed == window) {
            return;
        }
        _removeSubclass();
        if (SetWindowSubclass(window, &WindowDecorations::_subclassProc, subclassId,
                              reinterpret_cast<DWORD_PTR>(this))) {
            _subclassed = window;
        }
    }

    void _removeSubclass()
    {
        if (_subclassed != nullptr) {
            RemoveWindowSubclass(_subclassed, &WindowDecorations::_subclassProc, subclassId);
            _subclassed = nullptr;
        }
    }

    static LRESULT CALLBACK _subclassProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                          DWORD_PTR data)
    {
        auto* decorations = reinterpret_cast<WindowDecorations*>(data);
        switch (message) {
        case WM_GETMINMAXINFO: {
            const LRESULT result = DefSubclassProc(window, message, wparam, lparam);
            auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
            if (limits != nullptr && decorations->_minimumSize) {
                const SIZE minimum = outerSizeFor(window, *decorations->_minimumSize);
                limits->ptMinTrackSize.x = std::max(limits->ptMinTrackSize.x, minimum.cx);
                limits->ptMinTrackSize.y = std::max(limits->ptMinTrackSize.y, minimum.cy);
            }
            return result;
        }
        case WM_ERASEBKGND:
            if (decorations->_background) {
                RECT client{};
                GetClientRect(window, &client);
                HBRUSH brush = CreateSolidBrush(*decorations->_background);
                FillRect(reinterpret_cast<HDC>(wparam), &client, brush);
                DeleteObject(brush);
                return 1;
            }
            break;
        case WM_NCDESTROY:
            decorations->_removeSubclass();
            break;
        default:
            break;
        }
        return DefSubclassProc(window, message, wparam, lparam);
    }

    HWND _subclassed = nullptr;
    // Both values outlast the request that set them, because the subclass reads them at each
    // message; a request that omits an option keeps the earlier value.
    std::optional<LogicalSize> _minimumSize;
    std::optional<COLORREF> _background;
};

/// The top-level window that holds the engine's view, as it was when a call came.
class NativeWindow final : public PlatformWindow {
public:
    NativeWindow(HWND window, PluginRegistrarRef registrar, std::shared_ptr<WindowDecorations> decorations)
        : _window(window), _registrar(registrar), _decorations(std::move(decorations))
    {
    }

    bool isCurrent() const override
    {
        return IsWindow(_window) && _window == win32::topLevelWindowOf(viewWindowOf(_registrar));
    }

    void apply(const WindowOptions& options) override
    {
        if (options.title) {
            SetWindowTextW(_window, win32::wideFromUtf8(*options.title).c_str());
        }
        if (options.titleBarStyle) {
            setStyleBits(_window, GWL_STYLE, WS_CAPTION, *options.titleBarStyle == TitleBarStyle::normal);
        }
        if (options.skipTaskbar) {
            // A tool window has no taskbar button; the taskbar notices the change
            // only when the window is shown again.
            if (setStyleBits(_window, GWL_EXSTYLE, WS_EX_TOOLWINDOW, *options.skipTaskbar)
                && IsWindowVisible(_window)) {
                ShowWindow(_window, SW_HIDE);
                ShowWindow(_window, SW_SHOWNA);
            }
        }
        if (options.backgroundColor) {
            // A see-through colour leaves the background to the content.
            const ArgbColor color = *options.backgroundColor;
            _decorations->setBackground(
                _window, color.alpha != 0 ? std::optional(RGB(color.red, color.green, color.blue)) : std::nullopt);
        }
        if (options.minimumSize) {
            _decorations->setMinimumSize(_window, *options.minimumSize);
        }
        if (options.size) {
            const SIZE outer = outerSizeFor(_window, *options.size);
            SetWindowPos(_window, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }

    void show() override { ShowWindow(_window, IsIconic(_window) ? SW_RESTORE : SW_SHOW); }

    void focus() override
    {
        BringWindowToTop(_window);
        SetForegroundWindow(_window);
    }

    void center(const std::optional<ScreenInfo>& screen) override
    {
        std::optional<RECT> workArea;
        if (screen) {
            const double scale = screen->scaleFactor;
            const auto scaled = [scale](std::int32_t value) {
                return static_cast<LONG>(std::lround(static_cast<double>(value) * scale));
            };
            const LogicalRect& area = screen->workArea;
            workArea = RECT{scaled(area.x), scaled(area.y), scaled(area.x) + scaled(area.width),
                            scaled(area.y) + scaled(area.height)};
        } else {
            // Without the screen-information plug-in: the window's own monitor.
            MONITORINFO info{};
            info.cbSize = sizeof(info);
            if (!GetMonitorInfoW(MonitorFromWindow(_window, MONITOR_DEFAULTTONEAREST), &info)) {
                return;
            }
            workArea = info.rcWork;
        }
        RECT outer{};
        if (!GetWindowRect(_window, &outer)) {
            return;
        }
        const LogicalRect area{workArea->left, workArea->top, workArea->right - workArea->left,
                               workArea->bottom - workArea->top};
        const LogicalPoint origin = centeredOrigin(area, {outer.right - outer.left, outer.bottom - outer.top});
        SetWindowPos(_window, nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

private:
    HWND _window;
    PluginRegistrarRef _registrar;
    std::shared_ptr<WindowDecorations> _decorations;
};

} // namespace
} // namespace pelloro::plugins

extern "C" void RegisterWindowPlugin(PluginRegistrarRef registrar)
{
    using namespace pelloro::plugins;
    // One set of decorations for the plug-in's life (and that of a window still
    // waiting to be centred).
    auto decorations = std::make_shared<WindowDecorations>();
    registerWindowPlugin(registrar, [registrar, decorations](EngineNativeWindow view) {
        HWND window = pelloro::win32::topLevelWindowOf(view);
        return window != nullptr ? std::make_shared<NativeWindow>(window, registrar, decorations) : nullptr;
    });
}
