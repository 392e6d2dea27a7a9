/*
 * Creates an engine, hands it to the library's view controller and wraps the view that comes back,
 * keeping all three in one object. Create returns that object even when the library fails, so a
 * caller learns of the failure from a null view(). Later redraws and window messages go to the
 * library through the stored handle.
 */
#include "ViewController.h"

#include <iostream>

namespace pelloro::runner {

std::unique_ptr<ViewController> ViewController::Create(std::int32_t width, std::int32_t height,
                                                        const EngineProject& project)
{
    std::unique_ptr<ViewController> controller(new ViewController);
    controller->_engine = Engine::Create(project);
    // The view controller takes the engine over and starts it.
    controller->_controller = ViewControllerCreate(width, height, controller->_engine->RelinquishEngine());
    if (controller->_controller == nullptr) {
        // On failure the library has destroyed the engine it was given.
        controller->_engine->ForgetEngine();
        std::cerr << "Failed to create view controller." << std::endl;
        return controller;
    }
    controller->_view = std::make_unique<View>(ViewControllerGetView(controller->_controller));
    return controller;
}

ViewController::~ViewController()
{
    ViewControllerDestroy(_controller);
    _controller = nullptr;
    _view.reset();
    _engine.reset();
}

void ViewController::ForceRedraw()
{
    ViewControllerForceRedraw(_controller);
}

std::optional<LRESULT> ViewController::HandleTopLevelWindowProc(HWND window, UINT message, WPARAM wparam,
                                                                LPARAM lparam)
{
    LRESULT result = 0;
    // After a failed Create there is no controller to ask. A message the engine declines also ends
    // in nullopt, which leaves it to the caller.
    if (_controller != nullptr
        && ViewControllerHandleTopLevelWindowProc(_controller, window, message, wparam, lparam, &result)) {
        return result;
    }
    return std::nullopt;
}

} // namespace pelloro::runner
