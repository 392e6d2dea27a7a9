// Window management on Qt: carries out the app's window requests on the top-level
// window of the engine's view.

#include "window_management_plugin.h"

#include "plugin_protocol/PluginLifetime.h"
#include "engine/MethodChannel.h"
#include "plugin_protocol/WindowOptions.h"

#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace pelloro::plugins {
namespace {

using engine::Json;
using engine::MethodCall;
using engine::MethodResponder;
using engine::MethodResult;

// Takes requests on one channel and acts as a client of the screen-information channel on the
// other, which it needs only for centring. It stores no window: each request looks it up again, so
// a view that gets its window later is found.
class WindowManagerPlugin {
public:
    explicit WindowManagerPlugin(PluginRegistrarRef registrar)
        : _registrar(registrar), _channel(PluginRegistrarGetMessenger(registrar), windowManagerChannel),
          _screenChannel(PluginRegistrarGetMessenger(registrar), screenInfoChannel)
    {
        _channel.setMethodCallHandler(
            [this](const MethodCall& call, MethodResponder responder) { _handle(call, std::move(responder)); });
    }

private:
    void _handle(const MethodCall& call, MethodResponder responder)
    {
        // Answered before the window lookup, so it succeeds even while the engine has no view
        // window.
        if (call.method == window_methods::ensureInitialized) {
            responder.success();
            return;
        }
        QWidget* window = _window();
        // Only the methods that need a window fail with "no_window". An unknown method falls
        // through to "not_implemented" whether or not there is a window, and the branches below
        // can use the pointer without another check.
        if (window == nullptr && (call.method == window_methods::waitUntilReadyToShow
                                  || call.method == window_methods::show || call.method == window_methods::focus)) {
            responder.error(window_errors::noWindow, "The engine has no view window.");
        } else if (call.method == window_methods::waitUntilReadyToShow) {
            _waitUntilReadyToShow(window, call.args, std::move(responder));
        } else if (call.method == window_methods::show) {
            // showNormal() would also undo a maximised state, so it is kept for the minimised
            // window.
            if (window->isMinimized()) {
                window->showNormal();
            } else {
                window->show();
            }
            responder.success();
        } else if (call.method == window_methods::focus) {
            // Raising changes the stacking order, while activateWindow() asks for the keyboard
            // focus. The system may turn the latter down, and the answer does not wait for it.
            window->raise();
            window->activateWindow();
            responder.success();
        } else {
            responder.error(engine::errors::notImplemented, "Unknown method \"" + call.method + "\".");
        }
    }

    // Parses everything before applying anything, so a malformed option leaves the window
    // untouched. The caller gets one answer: at once, or after the screen reply when centring was
    // asked for.
    void _waitUntilReadyToShow(QWidget* window, const Json& args, MethodResponder responder)
    {
        auto parsed = WindowOptions::parse(args);
        if (const auto* problem = std::get_if<std::string>(&parsed)) {
            responder.error(engine::errors::invalidArguments, *problem);
            return;
        }
        const auto& options = std::get<WindowOptions>(parsed);
        _apply(window, options);
        if (!options.center) {
            responder.success();
            return;
        }
        // Centring needs the monitor's work area; the reply comes on a later turn.
        QPointer<QWidget> target(window);
        // The callback holds its own copy of the responder and no `this`, as _center is static.
        // The window may be gone when the reply comes; the QPointer is null then and the move is
        // skipped, but the caller is still answered. A failed screen request does not reach the
        // caller either, because _center has its own fallback.
        _screenChannel.invokeMethod(screen_methods::getWindowScreen, nullptr,
                                    [target, responder](const MethodResult& result) mutable {
                                        if (target != nullptr) {
                                            _center(target, result);
                                        }
                                        responder.success();
                                    });
    }

    // Goes through the options one at a time and leaves alone what is absent. Centring is not done
    // here, since it has to follow the new size and wait for the screen reply.
    static void _apply(QWidget* window, const WindowOptions& options)
    {
        if (options.title) {
            window->setWindowTitle(QString::fromStdString(*options.title));
        }
        if (options.titleBarStyle) {
            _setFlag(window, Qt::FramelessWindowHint, *options.titleBarStyle == TitleBarStyle::hidden);
        }
        if (options.skipTaskbar) {
            // Qt's only portable way to keep a window off the taskbar is a tool window.
            _setFlag(window, Qt::Tool, *options.skipTaskbar);
        }
        if (options.backgroundColor) {
            const ArgbColor color = *options.backgroundColor;
            // A see-through colour leaves the background to the content: the view
            // paints nothing of its own behind the app's root.
            window->setAutoFillBackground(color.alpha != 0);
            // With alpha 0 the palette keeps its old colour; only the automatic fill is switched
            // off.
            if (color.alpha != 0) {
                QPalette palette = window->palette();
                palette.setColor(QPalette::Window, QColor(color.red, color.green, color.blue, color.alpha));
                window->setPalette(palette);
            }
        }
        // Set before the size because resize() is held to the minimum in force. With an old
        // minimum of 800 x 600, a new one of 680 x 480 and a size of 700 x 500, the other order
        // would stop at 800 x 600.
        if (options.minimumSize) {
            window->setMinimumSize(options.minimumSize->width, options.minimumSize->height);
        }
        if (options.size) {
            window->resize(options.size->width, options.size->height);
        }
    }

    /// Changing a window's flags makes Qt recreate the native window hidden; a
    /// window that was shown is shown again.
    static void _setFlag(QWidget* window, Qt::WindowType flag, bool on)
    {
        // Leaving early spares the window a needless recreation, for example when "normal" is
        // asked of a window that already has its title bar.
        if (window->windowFlags().testFlag(flag) == on) {
            return;
        }
        // Must be read before the flag changes, because the window is hidden afterwards.
        const bool wasVisible = window->isVisible();
        window->setWindowFlag(flag, on);
        if (wasVisible) {
            window->show();
        }
    }

    // Uses the work area from the reply. An error or a reply that ScreenInfo::fromJson rejects
    // leads to the window's own screen instead, and without that the window stays where it is.
    static void _center(QWidget* window, const MethodResult& screenResult)
    {
        std::optional<LogicalRect> workArea;
        if (screenResult.ok()) {
            if (const auto info = ScreenInfo::fromJson(screenResult.value())) {
                workArea = info->workArea;
            }
        }
        if (!workArea) {
            // Without the screen-information plug-in, the window's own monitor.
            const QScreen* screen = window->screen();
            if (screen == nullptr) {
                return;
            }
            const QRect available = screen->availableGeometry();
            workArea = LogicalRect{available.x(), available.y(), available.width(), available.height()};
        }
        // The frame is known only once the window manager has decorated a shown
        // window; before that the client size stands for it.
        const QSize outer = window->isVisible() ? window->frameGeometry().size() : window->size();
        // For a work area of 1920 x 1050 at (0, 30) and an outer size of 1100 x 760, the origin is
        // (410, 175).
        const LogicalPoint origin = centeredOrigin(*workArea, {outer.width(), outer.height()});
        // For a top-level window move() places the corner of the frame, not of the client area,
        // which fits the outer size used above.
        window->move(origin.x, origin.y);
    }

    // Goes from the view's native id to its QWidget and on to the top-level window around it. The
    // result is null while there is no view, no id or no widget with that id in this process.
    QWidget* _window() const
    {
        const ViewRef view = PluginRegistrarGetView(_registrar);
        const EngineNativeWindow id = view != nullptr ? ViewGetHWND(view) : EngineNativeWindow{};
        QWidget* widget = id != 0 ? QWidget::find(static_cast<WId>(id)) : nullptr;
        return widget != nullptr ? widget->window() : nullptr;
    }

    PluginRegistrarRef _registrar;
    engine::MethodChannel _channel;
    // Used for outgoing calls only; this class sets no handler on it.
    engine::MethodChannel _screenChannel;
};

} // namespace
} // namespace pelloro::plugins

// A null registrar does nothing. A std::exception from the constructor is printed to standard
// error and does not cross the C boundary.
extern "C" void RegisterWindowPlugin(PluginRegistrarRef registrar)
{
    pelloro::plugins::attachPlugin<pelloro::plugins::WindowManagerPlugin>(registrar, "window-management plug-in");
}
