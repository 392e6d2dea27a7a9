#pragma once

// The screen-information plug-in over one platform's screens: the channel, its
// handler and the plug-in's life. For the plug-in libraries (it talks to the
// engine through its C API).

#include "plugin_protocol/PluginLifetime.h"
#include "plugin_protocol/ScreenCalls.h"

#include "engine/MethodChannel.h"
#include "engine/engine_c_api.h"

#include <functional>
#include <optional>
#include <utility>

namespace pelloro::plugins {

/// The platform's part: the screen that the view's native window `view` is on
/// (see WindowScreen; `view` is none before the view exists).
using ScreenOfView = std::function<std::optional<ScreenInfo>(EngineNativeWindow view)>;

class ScreenPlugin {
public:
    ScreenPlugin(PluginRegistrarRef registrar, ScreenOfView screenOf)
        : _channel(PluginRegistrarGetMessenger(registrar), screenInfoChannel)
    {
        _channel.setMethodCallHandler([registrar, screenOf = std::move(screenOf)](
                                          const engine::MethodCall& call, engine::MethodResponder responder) {
            responder.send(answerScreenCall(call, [&] { return screenOf(viewWindowOf(registrar)); }));
        });
    }

private:
    engine::MethodChannel _channel;
};

/// What the plug-in library's registration entry does.
inline void registerScreenPlugin(PluginRegistrarRef registrar, ScreenOfView screenOf)
{
    attachPlugin<ScreenPlugin>(registrar, "screen information plug-in", std::move(screenOf));
}

} // namespace pelloro::plugins
