#pragma once

// The window options that the product's start-up sequence hands to the
// window-management channel, for the test apps that prepare the window as it does.

#include "plugin_protocol/WindowOptions.h"

#include <nlohmann/json.hpp>

namespace pelloro::engine::testing {

inline nlohmann::json startUpWindowOptions()
{
    using namespace pelloro::plugins;
    const WindowOptions options{
        .title = "Pelloro",
        .titleBarStyle = TitleBarStyle::normal,
        .skipTaskbar = false,
        .backgroundColor = ArgbColor{0, 0, 0, 0},
        .minimumSize = LogicalSize{680, 480},
        .size = LogicalSize{1100, 760},
        .center = true,
    };
    return options.toJson();
}

} // namespace pelloro::engine::testing
