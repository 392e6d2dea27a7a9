#pragma once

// A plug-in that answers one channel, for as long as the engine lives. For the
// plug-in libraries (it talks to the engine through its C API).

#include "plugin_protocol/MethodReply.h"

#include "engine/MethodChannel.h"
#include "engine/engine_c_api.h"

#include <functional>
#include <utility>

namespace pelloro::plugins {

class ChannelPlugin {
public:
    /// Carries out one call and answers it through `reply`.
    using Handler = std::function<void(const engine::MethodCall& call, MethodReply reply)>;

    ChannelPlugin(PluginRegistrarRef registrar, const char* channel, Handler handler)
        : _channel(PluginRegistrarGetMessenger(registrar), channel)
    {
        _channel.setMethodCallHandler(
            [handler = std::move(handler)](const engine::MethodCall& call, engine::MethodResponder responder) {
                handler(call, [responder](const engine::MethodResult& result) mutable { responder.send(result); });
            });
    }

private:
    engine::MethodChannel _channel;
};

} // namespace pelloro::plugins
