#pragma once

// The screen-information channel's method handling, which every platform's
// plug-in shares (protocol: ScreenInfo.h); the platform tells only which screen
// the view's window is on.

#include "plugin_protocol/ScreenInfo.h"

#include "engine/MethodChannel.h"

#include <functional>
#include <optional>

namespace pelloro::plugins {

/// The screen that the engine's view window is on (the primary one while the
/// window is not placed yet); absent when the system reports no monitor at all.
using WindowScreen = std::function<std::optional<ScreenInfo>()>;

/// The answer to `call`: for getWindowScreen the screen that `windowScreen` tells,
/// or the error "no_screen"; "not_implemented" for any other method.
engine::MethodResult answerScreenCall(const engine::MethodCall& call, const WindowScreen& windowScreen);

} // namespace pelloro::plugins
