#include "Win32ViewBackend.h"

#include "win32_support/ModuleWindowClass.h"
#include "win32_support/TopLevelWindow.h"
#include "win32_support/Utf16.h"

#include <string>
#include <utility>

namespace pelloro::engine {

namespace {

constexpr const wchar_t* taskWindowClass = L"PelloroEngineTasks";
constexpr const wchar_t* viewWindowClass = L"PelloroEngineView";
constexpr UINT runTaskMessage = WM_APP + 1;

template<typename Object>
Object* objectOf(HWND window, UINT message, LPARAM lparam)
{
    // CreateWindowExW passes its last argument along with WM_NCCREATE. Storing it here lets later
    // messages find the object; a message that comes before this one, or after the user data is
    // cleared, gets null, so callers must check.
    if (message == WM_NCCREATE) {
        auto* object = static_cast<Object*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
        return object;
    }
    return reinterpret_cast<Object*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

} // namespace

Win32ViewBackend::Win32ViewBackend()
{
    win32::registerWindowClass(taskWindowClass, &Win32ViewBackend::_taskWindowProc);
    _taskWindow =
        CreateWindowExW(0, taskWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, win32::thisModule(), this);
}

Win32ViewBackend::~Win32ViewBackend()
{
    // The view goes first, while the members its window procedure uses still exist.
    destroyView();
    if (_taskWindow != nullptr) {
        // The messages of tasks still queued go with the window; the tasks with the deque.
        SetWindowLongPtrW(_taskWindow, GWLP_USERDATA, 0);
        DestroyWindow(_taskWindow);
    }
}

void Win32ViewBackend::postTask(std::function<void()> task)
{
    {
        std::lock_guard lock(_tasksMutex);
        _tasks.push_back(std::move(task));
    }
    // Posted after the push, so the task is already in the deque when its message is handled. One
    // message per task keeps the two counts equal.
    PostMessageW(_taskWindow, runTaskMessage, 0, 0);
}

void Win32ViewBackend::_runOneTask()
{
    std::function<void()> task;
    {
        std::lock_guard lock(_tasksMutex);
        if (_tasks.empty()) {
            return;
        }
        // The task is moved out under the lock but run after it is released, because a task may
        // call postTask, which takes the same non-recursive mutex.
        task = std::move(_tasks.front());
        _tasks.pop_front();
    }
    // The task may end the engine and with it this backend: nothing of `this` is
    // touched after it.
    if (task) {
        task();
    }
}

LRESULT CALLBACK Win32ViewBackend::_taskWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    auto* backend = objectOf<Win32ViewBackend>(window, message, lparam);
    if (message == runTaskMessage && backend != nullptr) {
        backend->_runOneTask();
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

bool Win32ViewBackend::createView(std::int32_t width, std::int32_t height, ViewEvents events)
{
    if (_view != nullptr) {
        return true;
    }
    if (_taskWindow == nullptr) {
        return false;
    }
    win32::registerWindowClass(viewWindowClass, &Win32ViewBackend::_viewWindowProc);
    _events = std::move(events);
    _view = CreateWindowExW(0, viewWindowClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0,
                            width > 0 ? width : 1, height > 0 ? height : 1, HWND_MESSAGE, nullptr, win32::thisModule(),
                            this);
    if (_view == nullptr) {
        _events = {};
        return false;
    }
    return true;
}

void Win32ViewBackend::destroyView()
{
    if (_view != nullptr) {
        // With _view and the user data cleared before the window is destroyed, the WM_NCDESTROY
        // that follows finds no backend and leaves the members alone.
        HWND view = std::exchange(_view, nullptr);
        SetWindowLongPtrW(view, GWLP_USERDATA, 0);
        DestroyWindow(view);
    }
    _events = {};
}

LRESULT CALLBACK Win32ViewBackend::_viewWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    auto* backend = objectOf<Win32ViewBackend>(window, message, lparam);
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // BeginPaint marks the window as up to date. Without this pair Windows would keep sending
        // WM_PAINT for the same area.
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        if (backend != nullptr) {
            backend->_painted();
        }
        return 0;
    }
    case WM_ERASEBKGND:
        // The view paints nothing, not even its background.
        return 1;
    case WM_NCDESTROY:
        // Reached with a backend when something else destroys the view, such as the end of its
        // parent window. Forgetting the handle here also lets runLoop stop.
        if (backend != nullptr && backend->_view == window) {
            backend->_view = nullptr;
            backend->_events = {};
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void Win32ViewBackend::_painted()
{
    // Joins paints that arrive before the report has run: three paints in a row give one call of
    // frameProduced. The flag has no lock, so it belongs to the UI thread.
    if (_frameReportPending) {
        return;
    }
    _frameReportPending = true;
    postTask([this] {
        // Cleared before the callback, so that a paint during the callback can queue the next
        // report.
        _frameReportPending = false;
        if (_events.frameProduced) {
            _events.frameProduced();
        }
    });
}

void Win32ViewBackend::requestFrame()
{
    if (_view == nullptr) {
        return;
    }
    if (IsWindowVisible(_view)) {
        InvalidateRect(_view, nullptr, FALSE);
        return;
    }
    // The view may be shown, or destroyed, before this task runs, so both are checked again in it.
    // If still hidden, _painted posts a second task, and the frame is reported one turn later.
    postTask([this] {
        if (_view == nullptr) {
            return;
        }
        if (IsWindowVisible(_view)) {
            InvalidateRect(_view, nullptr, FALSE);
        } else {
            // Nothing to draw: the offscreen frame is done as soon as it is asked for.
            _painted();
        }
    });
}

bool Win32ViewBackend::setRootView(void* root)
{
    (void)root;
    return false;
}

void Win32ViewBackend::setWindowTitle(const std::string& utf8Title)
{
    if (HWND window = win32::topLevelWindowOf(_view)) {
        SetWindowTextW(window, win32::wideFromUtf8(utf8Title).c_str());
    }
}

void Win32ViewBackend::showWindow()
{
    if (HWND window = win32::topLevelWindowOf(_view)) {
        ShowWindow(window, SW_SHOWNORMAL);
    }
}

std::int32_t Win32ViewBackend::runLoop()
{
    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error, and both end the loop. The view is
    // checked before each wait, so a message that destroys it is the last one handled.
    while (_view != nullptr && GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

std::unique_ptr<ViewBackend> createPlatformViewBackend()
{
    auto backend = std::make_unique<Win32ViewBackend>();
    if (!backend->ready()) {
        return nullptr;
    }
    return backend;
}

} // namespace pelloro::engine
