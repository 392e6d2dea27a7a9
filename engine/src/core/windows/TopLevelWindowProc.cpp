// The C API's Windows-only entry: the runner offers the messages of its top-level
// window to the engine's view backend.

#include "core/CApiHandles.h"
#include "core/windows/TopLevelWindowHook.h"

using pelloro::engine::Engine;
using pelloro::engine::engineOf;
using pelloro::engine::TopLevelWindowHook;

extern "C" bool ViewControllerHandleTopLevelWindowProc(ViewControllerRef controller, HWND window, UINT message,
                                                       WPARAM wparam, LPARAM lparam, LRESULT* result)
{
    Engine* target = engineOf(controller);
    if (target == nullptr || result == nullptr) {
        return false;
    }
    TopLevelWindowHook* hook = target->backend().topLevelWindowHook();
    return hook != nullptr && hook->handleTopLevelWindowProc(window, message, wparam, lparam, result);
}
