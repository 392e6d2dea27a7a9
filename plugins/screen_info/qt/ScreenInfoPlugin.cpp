// Screen information on Qt: the monitor that the engine's view window is on.

#include "screen_info_plugin.h"

#include "plugin_protocol/ScreenPlugin.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace pelloro::plugins {
namespace {

// QRect's width() and height() are counts of pixels, whereas its right() is one less than x plus
// width (1919 for a 1920 wide screen at 0), so the size must not be worked out from the edges.
LogicalRect rectOf(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

std::optional<ScreenInfo> qtScreenOfView(EngineNativeWindow view)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (const QWidget* widget = view != 0 ? QWidget::find(static_cast<WId>(view)) : nullptr) {
        if (const QScreen* own = widget->window()->screen()) {
            screen = own;
        }
    }
    if (screen == nullptr) {
        return std::nullopt;
    }
    return ScreenInfo{rectOf(screen->geometry()), rectOf(screen->availableGeometry()), screen->devicePixelRatio()};
}

} // namespace
} // namespace pelloro::plugins

extern "C" void RegisterScreenPlugin(PluginRegistrarRef registrar)
{
    pelloro::plugins::registerScreenPlugin(registrar, &pelloro::plugins::qtScreenOfView);
}
