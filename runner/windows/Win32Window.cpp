#include "Win32Window.h"

#include "engine/engine_c_api.h"

#include <dwmapi.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pelloro::runner {

namespace {

constexpr double baseDpi = 96.0;
// DWMWA_USE_IMMERSIVE_DARK_MODE: older SDK headers lack the name.
constexpr DWORD immersiveDarkModeAttribute = 20;
constexpr const wchar_t* personalizeKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr const wchar_t* appsUseLightThemeValue = L"AppsUseLightTheme";

/// Whether the window class is registered. Created on first use and never freed,
/// so that a window destroyed during the process's exit still finds it.
struct WindowClassRecord {
    bool registered = false;
};

WindowClassRecord& windowClassRecord()
{
    static auto* record = new WindowClassRecord;
    return *record;
}

/// The number of `Win32Window` objects alive: the class goes with the last one.
std::int32_t liveWindowCount = 0;

void registerWindowClass()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &Win32Window::WindowProc;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(Win32Window::iconResourceId));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = nullptr;
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = Win32Window::className;
    RegisterClassW(&windowClass);
}

/// `value` × `scale`, truncated toward zero, kept within 32 bits.
int scaled(std::int32_t value, double scale)
{
    const double product = static_cast<double>(value) * scale;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<int>(std::clamp(product, lowest, highest));
}

/// Lets Windows scale the title bar and frame with the monitor's DPI where the
/// system has the call (Windows 10 1607 and later).
void enableNonClientDpiScaling(HWND window)
{
    HMODULE user32 = LoadLibraryA("User32.dll");
    if (user32 == nullptr) {
        return;
    }
    using EnableNonClientDpiScalingFunction = BOOL(WINAPI*)(HWND);
    const auto enable = reinterpret_cast<EnableNonClientDpiScalingFunction>(
        reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable != nullptr) {
        (void)enable(window);
    }
    FreeLibrary(user32);
}

} // namespace

Win32Window::WindowAttributeSetter Win32Window::windowAttributeSetter = &DwmSetWindowAttribute;

Win32Window::Win32Window()
{
    ++liveWindowCount;
}

Win32Window::~Win32Window()
{
    --liveWindowCount;
    Destroy();
}

bool Win32Window::Create(const std::wstring& title, const WindowOrigin& origin, const WindowSize& size)
{
    Destroy();

    WindowClassRecord& record = windowClassRecord();
    if (!record.registered) {
        // A failure shows as CreateWindowExW failing below.
        registerWindowClass();
        record.registered = true;
    }

    const HMONITOR monitor = MonitorFromPoint(POINT{origin.x, origin.y}, MONITOR_DEFAULTTONEAREST);
    const double scale = GetMonitorDpi(monitor) / baseDpi;

    HWND window = CreateWindowExW(0, className, title.c_str(), WS_OVERLAPPEDWINDOW, scaled(origin.x, scale),
                                  scaled(origin.y, scale), scaled(size.width, scale), scaled(size.height, scale),
                                  nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (window == nullptr) {
        return false;
    }
    ApplyTitleBarTheme(window);
    return OnCreated();
}

bool Win32Window::Show()
{
    return ShowWindow(_window, SW_SHOWNORMAL) != 0;
}

void Win32Window::Destroy()
{
    OnDestroying();
    if (_window != nullptr) {
        DestroyWindow(_window);
        _window = nullptr;
    }
    if (liveWindowCount == 0) {
        UnregisterClassW(className, nullptr);
        windowClassRecord().registered = false;
    }
}

void Win32Window::SetContent(HWND content)
{
    _content = content;
    SetParent(content, _window);
    const RECT frame = ClientArea();
    MoveWindow(content, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
    SetFocus(_content);
}

RECT Win32Window::ClientArea()
{
    RECT frame{};
    GetClientRect(_window, &frame);
    return frame;
}

void Win32Window::SetQuitWhenClosed(bool quitWhenClosed)
{
    _quitWhenClosed = quitWhenClosed;
}

LRESULT CALLBACK Win32Window::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        enableNonClientDpiScaling(window);
        if (self != nullptr) {
            self->_window = window;
        }
        return DefWindowProcW(window, message, wparam, lparam);
    }
    // Messages before WM_NCCREATE (such as WM_GETMINMAXINFO) find no object yet.
    if (auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        return self->HandleMessage(window, message, wparam, lparam);
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_DESTROY:
        // The handle goes first, so that Destroy does not destroy the window again.
        _window = nullptr;
        Destroy();
        if (_quitWhenClosed) {
            PostQuitMessage(0);
        }
        return 0;

    case WM_SIZE: {
        const RECT frame = ClientArea();
        if (_content != nullptr) {
            MoveWindow(_content, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
        }
        return 0;
    }

    case WM_ACTIVATE:
        if (_content != nullptr) {
            SetFocus(_content);
        }
        return 0;

    case WM_DPICHANGED: {
        // Windows suggests where the window goes at the new scale; take exactly that.
        if (const auto* suggested = reinterpret_cast<const RECT*>(lparam)) {
            SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                         suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return 0;
    }

    case WM_DWMCOLORIZATIONCOLORCHANGED:
        ApplyTitleBarTheme(window);
        return 0;

    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

bool Win32Window::OnCreated()
{
    return true;
}

void Win32Window::OnDestroying() {}

void Win32Window::ApplyTitleBarTheme(HWND window)
{
    DWORD lightTheme = 0;
    DWORD size = sizeof(lightTheme);
    if (RegGetValueW(HKEY_CURRENT_USER, personalizeKey, appsUseLightThemeValue, RRF_RT_REG_DWORD, nullptr,
                     &lightTheme, &size)
        != ERROR_SUCCESS) {
        return;
    }
    // Both looks are set explicitly, so that a switch back to light clears the dark one.
    const BOOL dark = lightTheme == 0 ? TRUE : FALSE;
    if (windowAttributeSetter != nullptr) {
        (void)windowAttributeSetter(window, immersiveDarkModeAttribute, &dark, sizeof(dark));
    }
}

} // namespace pelloro::runner
