#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace pelloro::runner {

/// A position in logical units (1 unit = 1 pixel at 96 DPI).
struct WindowOrigin {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

/// A size in logical units (1 unit = 1 pixel at 96 DPI).
struct WindowSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// A top-level native window that routes its messages to a virtual handler.
///
/// The window class is registered by the first `Create` of the process and
/// unregistered when the last `Win32Window` is destroyed. The window is created
/// hidden, at a position and size given in logical units and scaled by the DPI of
/// the monitor at the origin. It hosts one content window that always fills the
/// client area and holds the focus, gives its title bar the light or dark look of
/// the user's app theme, and ends the message loop when it is closed if told to.
///
/// Calling order: construct; `Create` (its `OnCreated` hook may call `SetContent`);
/// optionally `SetQuitWhenClosed`; `Show` once the content is ready; then the user
/// closes the window, or `Destroy` or the destructor ends it. All on one thread.
class Win32Window {
public:
    /// The name under which the window class is registered.
    static constexpr const wchar_t* className = L"PELLORO_WINDOW";
    /// The executable's icon group resource that the window class uses.
    static constexpr int iconResourceId = 101;

    /// What gives a window's title bar its look: DwmSetWindowAttribute. A test
    /// replaces it to see what the window asks for, which Wine does not show.
    using WindowAttributeSetter = HRESULT(WINAPI*)(HWND window, DWORD attribute, LPCVOID value, DWORD size);
    static WindowAttributeSetter windowAttributeSetter;

    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    /// Creates the native window, hidden; a previous one of this object is destroyed
    /// first. False when the window cannot be created or `OnCreated` fails (the
    /// hidden window then stays until `Destroy` or the destructor).
    bool Create(const std::wstring& title, const WindowOrigin& origin, const WindowSize& size);

    /// Shows the window normally; true when it was visible before the call.
    bool Show();

    /// Runs the destroy hook and destroys the native window if there is one.
    void Destroy();

    /// Makes `content` the child that fills the client area and holds the focus.
    void SetContent(HWND content);

    /// The client rectangle of the window.
    RECT ClientArea();

    /// Whether closing the window posts the quit message (false at construction).
    void SetQuitWhenClosed(bool quitWhenClosed);

    /// The native window; null before `Create` and after the window is destroyed.
    HWND GetHandle() const { return _window; }

    /// The window procedure of the window class.
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    /// Gives the title bar of `window` the dark look when the user's apps use the
    /// dark theme and the light look when they use the light one; leaves it alone
    /// when the preference cannot be read.
    static void ApplyTitleBarTheme(HWND window);

protected:
    /// The object's message handler. An override passes on what it does not consume.
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    /// Runs at the end of `Create`, with the native window in place and hidden.
    virtual bool OnCreated();

    /// Runs at the start of `Destroy`.
    virtual void OnDestroying();

private:
    bool _quitWhenClosed = false;
    HWND _window = nullptr;
    HWND _content = nullptr;
};

} // namespace pelloro::runner
