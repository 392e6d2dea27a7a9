// Screen information on Qt: the monitor that the engine's view window is on.

#include "screen_info_plugin.h"

#include "plugin_protocol/PluginLifetime.h"
#include "engine/MethodChannel.h"
#include "plugin_protocol/ScreenInfo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace pelloro::plugins {
namespace {

using engine::Json;
using engine::MethodCall;
using engine::MethodResponder;

// QRect's width() and height() are counts of pixels, whereas its right() is one less than x plus
// width (1919 for a 1920 wide screen at 0), so the size must not be worked out from the edges.
LogicalRect rectOf(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

class ScreenInfoPlugin {
public:
    explicit ScreenInfoPlugin(PluginRegistrarRef registrar)
        : _registrar(registrar), _channel(PluginRegistrarGetMessenger(registrar), screenInfoChannel)
    {
        // The handler keeps a bare `this`. That holds because attachPlugin creates the object on
        // the heap and leaves it at that address until the registrar destroys it.
        _channel.setMethodCallHandler(
            [this](const MethodCall& call, MethodResponder responder) { _handle(call, std::move(responder)); });
    }

private:
    void _handle(const MethodCall& call, MethodResponder responder)
    {
        if (call.method != screen_methods::getWindowScreen) {
            responder.error(engine::errors::notImplemented, "Unknown method \"" + call.method + "\".");
            return;
        }
        const QScreen* screen = _windowScreen();
        if (screen == nullptr) {
            responder.error("no_screen", "The system reports no monitor.");
            return;
        }
        // Qt gives both rectangles in device-independent pixels, so nothing is divided by the
        // ratio here: a 3840 x 2160 monitor that Qt scales by 2.0 arrives as 1920 x 1080 and is
        // sent that way, with 2.0 beside it.
        const ScreenInfo info{rectOf(screen->geometry()), rectOf(screen->availableGeometry()),
                              screen->devicePixelRatio()};
        responder.success(info.toJson());
    }

    // Falls back step by step: no view, no native id, no QWidget for that id or no screen for its
    // top-level window all end at the primary screen. That one can be null too, which _handle
    // turns into "no_screen".
    const QScreen* _windowScreen() const
    {
        const ViewRef view = PluginRegistrarGetView(_registrar);
        const EngineNativeWindow id = view != nullptr ? ViewGetHWND(view) : EngineNativeWindow{};
        if (const QWidget* widget = id != 0 ? QWidget::find(static_cast<WId>(id)) : nullptr) {
            if (const QScreen* screen = widget->window()->screen()) {
                return screen;
            }
        }
        return QGuiApplication::primaryScreen();
    }

    PluginRegistrarRef _registrar;
    engine::MethodChannel _channel;
};

} // namespace
} // namespace pelloro::plugins

extern "C" void RegisterScreenPlugin(PluginRegistrarRef registrar)
{
    pelloro::plugins::attachPlugin<pelloro::plugins::ScreenInfoPlugin>(registrar, "screen information plug-in");
}
