/*
 * Sets up the raw-input target in three steps, class, window and registration, stopping at the
 * first failure and keeping its text. The destructor undoes just the steps that succeeded, in
 * reverse order.
 */
#include "pelloro/input/windows/RawInputWindow.h"

namespace pelloro::input {
namespace {

constexpr const wchar_t* className = L"PelloroRawInput";
constexpr USHORT genericDesktopPage = 1;
constexpr USHORT mouseUsage = 2;

// Call it straight after the failed step, since a later system call can replace the thread's error
// code.
std::string failureOf(const char* step)
{
    return std::string(step) + " failed (code " + std::to_string(GetLastError()) + ")";
}

} // namespace

RawInputWindow::RawInputWindow()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = className;
    _ownsClass = RegisterClassExW(&windowClass) != 0;
    // An existing class is used as it is, and _ownsClass stays false so that the destructor leaves
    // it registered.
    if (!_ownsClass && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        _failure = failureOf("RegisterClassExW");
        return;
    }
    _window.reset(CreateWindowExW(0, className, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr));
    if (!_window) {
        _failure = failureOf("CreateWindowExW");
        return;
    }
    const RAWINPUTDEVICE mice{genericDesktopPage, mouseUsage, RIDEV_INPUTSINK, _window.get()};
    _registered = RegisterRawInputDevices(&mice, 1, sizeof mice) != FALSE;
    if (!_registered) {
        _failure = failureOf("RegisterRawInputDevices");
    }
}

RawInputWindow::~RawInputWindow()
{
    if (_registered) {
        // Removing takes no target window.
        const RAWINPUTDEVICE mice{genericDesktopPage, mouseUsage, RIDEV_REMOVE, nullptr};
        RegisterRawInputDevices(&mice, 1, sizeof mice);
    }
    // The window goes before its class: UnregisterClassW fails while a window of the class exists.
    _window.reset();
    if (_ownsClass) {
        UnregisterClassW(className, GetModuleHandleW(nullptr));
    }
}

} // namespace pelloro::input
