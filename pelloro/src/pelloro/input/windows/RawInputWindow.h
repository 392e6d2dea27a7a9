#pragma once

#include <windows.h>

#include <memory>
#include <string>

namespace pelloro::input {

/// A message-only window on the calling thread that is the process's target of
/// raw input from mice (usage page 1, usage 2), also while another program has
/// the focus (RIDEV_INPUTSINK).
///
/// Only one window of a process can be that target: registering makes this one
/// it. The destructor removes the registration (RIDEV_REMOVE), then destroys
/// the window. Create, use and destroy it on one thread, which receives the
/// WM_INPUT messages.
class RawInputWindow {
public:
    RawInputWindow();
    ~RawInputWindow();
    RawInputWindow(const RawInputWindow&) = delete;
    RawInputWindow& operator=(const RawInputWindow&) = delete;

    /// Null when the window could not be created or registered; `failure()`
    /// then says what failed.
    HWND handle() const { return _registered ? _window.get() : nullptr; }
    const std::string& failure() const { return _failure; }

private:
    struct WindowDestroyer {
        using pointer = HWND;
        void operator()(HWND window) const { DestroyWindow(window); }
    };

    bool _ownsClass = false;
    std::unique_ptr<HWND, WindowDestroyer> _window;
    bool _registered = false;
    std::string _failure;
};

} // namespace pelloro::input
