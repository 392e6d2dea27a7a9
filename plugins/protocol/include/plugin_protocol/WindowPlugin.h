#pragma once

// The window-management plug-in over one platform's windows: its channel, the
// screen-information channel it asks for work areas, and the plug-in's life. For
// the plug-in libraries (it talks to the engine through its C API).

#include "plugin_protocol/PluginLifetime.h"
#include "plugin_protocol/ScreenInfo.h"
#include "plugin_protocol/WindowCalls.h"

#include "engine/MethodChannel.h"
#include "engine/engine_c_api.h"

#include <functional>
#include <memory>
#include <utility>

namespace pelloro::plugins {

/// The platform's part: the top-level window that holds the view's native window
/// `view`; null while there is none.
using WindowOfView = std::function<std::shared_ptr<PlatformWindow>(EngineNativeWindow view)>;

class WindowPlugin {
public:
    WindowPlugin(PluginRegistrarRef registrar, WindowOfView windowOf)
        : _calls([registrar, windowOf = std::move(windowOf)] { return windowOf(viewWindowOf(registrar)); },
                 [this](MethodReply answer) {
                     _screenChannel.invokeMethod(screen_methods::getWindowScreen, nullptr, std::move(answer));
                 }),
          _channel(PluginRegistrarGetMessenger(registrar), windowManagerChannel),
          _screenChannel(PluginRegistrarGetMessenger(registrar), screenInfoChannel)
    {
        _channel.setMethodCallHandler([this](const engine::MethodCall& call, engine::MethodResponder responder) {
            _calls.handle(call, [responder](const engine::MethodResult& result) mutable { responder.send(result); });
        });
    }
    WindowPlugin(const WindowPlugin&) = delete;
    WindowPlugin& operator=(const WindowPlugin&) = delete;

private:
    // The channels go first: no call reaches the window handling once it is gone.
    WindowCalls _calls;
    engine::MethodChannel _channel;
    engine::MethodChannel _screenChannel;
};

/// What the plug-in library's registration entry does.
inline void registerWindowPlugin(PluginRegistrarRef registrar, WindowOfView windowOf)
{
    attachPlugin<WindowPlugin>(registrar, "window-management plug-in", std::move(windowOf));
}

} // namespace pelloro::plugins
