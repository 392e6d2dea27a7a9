#pragma once

// Helpers of the window code's tests: environment variables for the duration of a
// test, running the thread's messages until something happens, and the folder
// that the tests run in.

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace pelloro::runner::testing {

/// Sets (or, with no value, removes) an environment variable of this process and
/// puts the previous state back on destruction. The tests' engine library and the
/// plain test app read their variables at each use, so this steers them.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::wstring name, const std::optional<std::wstring>& value) : _name(std::move(name))
    {
        std::vector<wchar_t> buffer(32768);
        const DWORD length = GetEnvironmentVariableW(_name.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length > 0 && length < buffer.size()) {
            _previous = std::wstring(buffer.data(), length);
        }
        SetEnvironmentVariableW(_name.c_str(), value ? value->c_str() : nullptr);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() { SetEnvironmentVariableW(_name.c_str(), _previous ? _previous->c_str() : nullptr); }

private:
    std::wstring _name;
    std::optional<std::wstring> _previous;
};

/// Runs this thread's messages until `done` holds or `timeout` has passed; whether
/// it holds.
inline bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(60))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                // Kept for the test to find.
                PostQuitMessage(static_cast<int>(message.wParam));
                return done();
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    return true;
}

/// Runs this thread's messages for `duration`.
inline void pumpFor(std::chrono::milliseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    pumpUntil([end] { return std::chrono::steady_clock::now() >= end; }, duration + std::chrono::seconds(5));
}

/// Removes a quit message left in this thread's queue; its exit code, if there was one.
inline std::optional<WPARAM> takeQuitMessage()
{
    MSG message;
    if (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        return message.wParam;
    }
    return std::nullopt;
}

/// The folder of the test program, where the tests' libraries lie too.
inline std::filesystem::path testFolder()
{
    std::vector<wchar_t> buffer(32768);
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    return std::filesystem::path(std::wstring(buffer.data(), length)).parent_path();
}

/// The rectangle of `child` in the client coordinates of its parent.
inline RECT rectInParent(HWND child)
{
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

} // namespace pelloro::runner::testing

inline bool operator==(const RECT& left, const RECT& right)
{
    return EqualRect(&left, &right) != 0;
}

inline std::ostream& operator<<(std::ostream& stream, const RECT& rect)
{
    return stream << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "}";
}
