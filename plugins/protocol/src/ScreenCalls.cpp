#include "plugin_protocol/ScreenCalls.h"

namespace pelloro::plugins {

engine::MethodResult answerScreenCall(const engine::MethodCall& call, const WindowScreen& windowScreen)
{
    if (call.method != screen_methods::getWindowScreen) {
        return engine::MethodResult::failure(engine::errors::notImplemented, "Unknown method \"" + call.method + "\".");
    }
    const std::optional<ScreenInfo> screen = windowScreen();
    if (!screen) {
        return engine::MethodResult::failure(screen_errors::noScreen, "The system reports no monitor.");
    }
    return engine::MethodResult::success(screen->toJson());
}

} // namespace pelloro::plugins
