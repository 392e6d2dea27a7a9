#pragma once

#include "core/ViewBackend.h"

#include <windows.h>

#include <deque>
#include <functional>
#include <mutex>

namespace pelloro::engine {

/// The plain-window view backend: the engine on Windows without a UI toolkit, as
/// the tests of the Windows program use it.
///
/// The view is a child window that paints nothing. It is created as a child of the
/// message-only parent, so that it has no window of its own on screen until the
/// runner re-parents it into its top-level window. Every WM_PAINT of the view is a
/// frame; a frame requested while the view is not visible is produced offscreen at
/// once, so the first frame does not wait for the window to be shown.
///
/// The UI thread's task queue is a message-only window: each posted task is one
/// message to it, so tasks run from whatever message loop the thread runs (the
/// runner's), in order, and those still queued when the backend goes are dropped.
class Win32ViewBackend final : public ViewBackend {
public:
    Win32ViewBackend();
    ~Win32ViewBackend() override;
    Win32ViewBackend(const Win32ViewBackend&) = delete;
    Win32ViewBackend& operator=(const Win32ViewBackend&) = delete;

    /// False when the task window could not be created.
    bool ready() const { return _taskWindow != nullptr; }

    void postTask(std::function<void()> task) override;
    bool createView(std::int32_t width, std::int32_t height, ViewEvents events) override;
    void destroyView() override;
    EngineNativeWindow nativeWindow() const override { return _view; }
    void requestFrame() override;
    /// There is no toolkit to take a root object: always false.
    bool setRootView(void* root) override;
    void setWindowTitle(const std::string& utf8Title) override;
    void showWindow() override;
    std::int32_t runLoop() override;
    void reloadSystemFonts() override {}

private:
    static LRESULT CALLBACK _taskWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    static LRESULT CALLBACK _viewWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    void _runOneTask();
    void _painted();

    HWND _taskWindow = nullptr;
    HWND _view = nullptr;
    std::mutex _tasksMutex;
    std::deque<std::function<void()>> _tasks;
    ViewEvents _events;
    bool _frameReportPending = false;
};

} // namespace pelloro::engine
