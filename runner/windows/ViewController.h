#pragma once

#include "Engine.h"
#include "EngineProject.h"
#include "View.h"

#include "engine/engine_c_api.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace pelloro::runner {

/// The runner's owner of the engine library's view controller, with the engine
/// it runs and the view it shows. Destroying it ends the engine and the view.
class ViewController {
public:
    /// Creates an engine from `project` and a view controller of `width` × `height`
    /// physical pixels over it. The result always exists; it has no view when the
    /// library could not create the view controller, which is then reported on
    /// standard error as "Failed to create view controller.".
    static std::unique_ptr<ViewController> Create(std::int32_t width, std::int32_t height,
                                                  const EngineProject& project);

    /// Destroys the library's view controller (and with it the engine and the view),
    /// then the view's and the engine's client objects.
    ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    /// The engine; null when the library did not create one.
    Engine* engine() const { return _engine != nullptr && _engine->handle() != nullptr ? _engine.get() : nullptr; }
    /// The view; null when the view controller could not be created.
    View* view() const { return _view.get(); }

    void ForceRedraw();

    /// Offers a message of the top-level window to the engine; its result when the
    /// engine handled it.
    std::optional<LRESULT> HandleTopLevelWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

private:
    ViewController() = default;

    ViewControllerRef _controller = nullptr;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<View> _view;
};

} // namespace pelloro::runner
