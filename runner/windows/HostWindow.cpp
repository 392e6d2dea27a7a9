#include "HostWindow.h"

#include "PluginRegistration.h"

#include <utility>

namespace pelloro::runner {

HostWindow::HostWindow(const EngineProject& project) : _project(project) {}

// The view controller goes first (the engine and the view with it), then the
// project; the Win32Window part then destroys the native window.
HostWindow::~HostWindow() = default;

bool HostWindow::OnCreated()
{
    if (!Win32Window::OnCreated()) {
        return false;
    }
    const RECT frame = ClientArea();
    // A view controller held from before goes only once the new one exists.
    _viewController = ViewController::Create(frame.right - frame.left, frame.bottom - frame.top, _project);
    if (_viewController->engine() == nullptr || _viewController->view() == nullptr) {
        return false;
    }
    RegisterPluginLibraries(_viewController->engine()->handle());
    SetContent(_viewController->view()->GetNativeWindow());
    // The window is still hidden: it appears with the engine's first frame. The
    // window outlives the engine, so the callback may refer to it.
    _viewController->engine()->SetNextFrameCallback([this] { Show(); });
    // Asks for a frame even when one was drawn before the callback was set.
    _viewController->ForceRedraw();
    return true;
}

void HostWindow::OnDestroying()
{
    if (_viewController != nullptr) {
        // The window lets go of it first: messages that its destruction causes
        // find no view controller.
        auto viewController = std::move(_viewController);
        viewController.reset();
    }
    Win32Window::OnDestroying();
}

LRESULT HostWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (_viewController != nullptr) {
        if (const auto result = _viewController->HandleTopLevelWindowProc(window, message, wparam, lparam)) {
            return *result;
        }
    }
    if (message == WM_FONTCHANGE && _viewController != nullptr && _viewController->engine() != nullptr) {
        _viewController->engine()->ReloadSystemFonts();
    }
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}

} // namespace pelloro::runner
