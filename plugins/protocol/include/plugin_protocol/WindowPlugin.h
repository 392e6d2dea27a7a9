#pragma once

// The window-management plug-in over one platform's windows, which asks the
// screen-information channel for work areas. For the plug-in libraries (it talks
// to the engine through its C API).

#include "plugin_protocol/ChannelPlugin.h"
#include "plugin_protocol/PluginLifetime.h"
#include "plugin_protocol/ScreenInfo.h"
#include "plugin_protocol/WindowCalls.h"

#include "engine/MethodChannel.h"

#include <functional>
#include <memory>
#include <utility>

namespace pelloro::plugins {

/// The platform's part: the top-level window that holds the view's native window
/// `view`; null while there is none.
using WindowOfView = std::function<std::shared_ptr<PlatformWindow>(EngineNativeWindow view)>;

/// What the plug-in library's registration entry does.
inline void registerWindowPlugin(PluginRegistrarRef registrar, WindowOfView windowOf)
{
    if (registrar == nullptr) {
        return;
    }
    // Both live as long as the plug-in's handler, that is as long as the engine.
    auto screenChannel =
        std::make_shared<engine::MethodChannel>(PluginRegistrarGetMessenger(registrar), screenInfoChannel);
    auto calls = std::make_shared<WindowCalls>(
        [registrar, windowOf = std::move(windowOf)] { return windowOf(viewWindowOf(registrar)); },
        [screenChannel](MethodReply answer) {
            screenChannel->invokeMethod(screen_methods::getWindowScreen, nullptr, std::move(answer));
        });
    attachPlugin<ChannelPlugin>(registrar, "window-management plug-in", windowManagerChannel,
                                [calls](const engine::MethodCall& call, MethodReply reply) {
                                    calls->handle(call, std::move(reply));
                                });
}

} // namespace pelloro::plugins
