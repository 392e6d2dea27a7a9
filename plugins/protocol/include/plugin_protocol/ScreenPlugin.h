#pragma once

// The screen-information plug-in over one platform's screens. For the plug-in
// libraries (it talks to the engine through its C API).

#include "plugin_protocol/ChannelPlugin.h"
#include "plugin_protocol/PluginLifetime.h"
#include "plugin_protocol/ScreenCalls.h"

#include <functional>
#include <optional>
#include <utility>

namespace pelloro::plugins {

/// The platform's part: the screen that the view's native window `view` is on
/// (see WindowScreen; `view` is none before the view exists).
using ScreenOfView = std::function<std::optional<ScreenInfo>(EngineNativeWindow view)>;

/// What the plug-in library's registration entry does.
inline void registerScreenPlugin(PluginRegistrarRef registrar, ScreenOfView screenOf)
{
    attachPlugin<ChannelPlugin>(
        registrar, "screen information plug-in", screenInfoChannel,
        [registrar, screenOf = std::move(screenOf)](const engine::MethodCall& call, const MethodReply& reply) {
            reply(answerScreenCall(call, [&] { return screenOf(viewWindowOf(registrar)); }));
        });
}

} // namespace pelloro::plugins
