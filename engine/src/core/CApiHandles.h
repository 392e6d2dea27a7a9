#pragma once

// The handles of the C API (engine/engine_c_api.h) and the engine behind each, for
// the files that implement it.

#include "Engine.h"

#include <memory>

/// The view of a view controller; it points back at the engine.
struct ViewOpaque {
    pelloro::engine::Engine* engine = nullptr;
};

/// A view controller: owns its engine, and holds the engine's view.
struct ViewControllerOpaque {
    std::unique_ptr<pelloro::engine::Engine> engine;
    ViewOpaque view;
};

namespace pelloro::engine {

inline Engine* engineOf(EngineRef engine)
{
    return Engine::from(engine);
}

inline Engine* engineOf(ViewRef view)
{
    return view != nullptr ? view->engine : nullptr;
}

inline Engine* engineOf(ViewControllerRef controller)
{
    return controller != nullptr ? controller->engine.get() : nullptr;
}

} // namespace pelloro::engine
