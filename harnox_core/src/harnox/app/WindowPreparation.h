#pragma once

#include "harnox/app/AppSpec.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string_view>

namespace harnox {

/// Calls one method of the window-management channel; `reply` gets whether it
/// succeeded, later, on the UI thread. May also throw.
using WindowMethodCall =
    std::function<void(std::string_view method, const nlohmann::json& args, std::function<void(bool ok)> reply)>;

/// The window options of the product: its default size, centred, its minimum
/// size, a transparent background, a taskbar button, its name as the title and the
/// system's own title bar.
nlohmann::json windowOptionsFor(const AppSpec& identity);

/// Prepares the window: ensures the plug-in is initialised, then has it apply
/// `options` once the window is ready; then `done` runs. Once the window is ready
/// it is shown and focused, on its own: `done` does not wait for that.
///
/// Any failure of the preparation (an error reply, a throw, a missing plug-in)
/// ends it quietly and `done` runs all the same: the window then keeps the
/// runner's own size, place and title. `done` runs exactly once.
void prepareWindow(const WindowMethodCall& call, const nlohmann::json& options, std::function<void()> done);

} // namespace harnox
