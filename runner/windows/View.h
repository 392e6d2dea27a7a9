#pragma once

#include "engine/engine_c_api.h"

namespace pelloro::runner {

/// The engine's view, valid as long as the view controller that holds it.
class View {
public:
    explicit View(ViewRef view) : _view(view) {}

    /// The view's own window, which the runner re-parents, moves and focuses.
    HWND GetNativeWindow() const { return ViewGetHWND(_view); }

private:
    ViewRef _view;
};

} // namespace pelloro::runner
