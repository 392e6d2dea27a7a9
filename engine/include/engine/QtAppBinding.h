#pragma once

// The Qt half of the app's binding: hands the app's root widget to the engine's
// view (Qt view backend).

#include "engine/AppBinding.h"

#include <QWidget>

namespace pelloro::engine {

/// Makes `root` the content of the engine's view, filling it. The view takes
/// ownership; on failure (no engine with a view) `root` is deleted and false is
/// returned.
inline bool setRootWidget(QWidget* root)
{
    if (root == nullptr) {
        return false;
    }
    if (EngineAppSetRootView(root)) {
        return true;
    }
    delete root;
    return false;
}

} // namespace pelloro::engine
