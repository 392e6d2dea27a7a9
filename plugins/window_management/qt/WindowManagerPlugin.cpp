// Window management on Qt: carries out the app's window requests on the top-level
// window of the engine's view.

#include "window_management_plugin.h"

#include "plugin_protocol/WindowPlugin.h"

#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <memory>

namespace pelloro::plugins {
namespace {

class QtWindow final : public PlatformWindow {
public:
    explicit QtWindow(QWidget* window) : _window(window) {}

    bool isCurrent() const override { return _window != nullptr; }

    void apply(const WindowOptions& options) override
    {
        if (options.title) {
            _window->setWindowTitle(QString::fromStdString(*options.title));
        }
        if (options.titleBarStyle) {
            _setFlag(Qt::FramelessWindowHint, *options.titleBarStyle == TitleBarStyle::hidden);
        }
        if (options.skipTaskbar) {
            // Qt's only portable way to keep a window off the taskbar is a tool window.
            _setFlag(Qt::Tool, *options.skipTaskbar);
        }
        if (options.backgroundColor) {
            const ArgbColor color = *options.backgroundColor;
            // A see-through colour leaves the background to the content: the view
            // paints nothing of its own behind the app's root.
            _window->setAutoFillBackground(color.alpha != 0);
            if (color.alpha != 0) {
                QPalette palette = _window->palette();
                palette.setColor(QPalette::Window, QColor(color.red, color.green, color.blue, color.alpha));
                _window->setPalette(palette);
            }
        }
        if (options.minimumSize) {
            _window->setMinimumSize(options.minimumSize->width, options.minimumSize->height);
        }
        if (options.size) {
            _window->resize(options.size->width, options.size->height);
        }
    }

    void show() override
    {
        if (_window->isMinimized()) {
            _window->showNormal();
        } else {
            _window->show();
        }
    }

    void focus() override
    {
        _window->raise();
        _window->activateWindow();
    }

    void center(const std::optional<ScreenInfo>& screen) override
    {
        std::optional<LogicalRect> workArea;
        if (screen) {
            workArea = screen->workArea;
        } else {
            // Without the screen-information plug-in, the window's own monitor.
            const QScreen* own = _window->screen();
            if (own == nullptr) {
                return;
            }
            const QRect available = own->availableGeometry();
            workArea = LogicalRect{available.x(), available.y(), available.width(), available.height()};
        }
        // The frame is known only once the window manager has decorated a shown
        // window; before that the client size stands for it.
        const QSize outer = _window->isVisible() ? _window->frameGeometry().size() : _window->size();
        const LogicalPoint origin = centeredOrigin(*workArea, {outer.width(), outer.height()});
        _window->move(origin.x, origin.y);
    }

private:
    /// Changing a window's flags makes Qt recreate the native window hidden; a
    /// window that was shown is shown again.
    void _setFlag(Qt::WindowType flag, bool on)
    {
        if (_window->windowFlags().testFlag(flag) == on) {
            return;
        }
        const bool wasVisible = _window->isVisible();
        _window->setWindowFlag(flag, on);
        if (wasVisible) {
            _window->show();
        }
    }

    QPointer<QWidget> _window;
};

std::shared_ptr<PlatformWindow> qtWindowOfView(EngineNativeWindow view)
{
    QWidget* widget = view != 0 ? QWidget::find(static_cast<WId>(view)) : nullptr;
    return widget != nullptr ? std::make_shared<QtWindow>(widget->window()) : nullptr;
}

} // namespace
} // namespace pelloro::plugins

extern "C" void RegisterWindowPlugin(PluginRegistrarRef registrar)
{
    pelloro::plugins::registerWindowPlugin(registrar, &pelloro::plugins::qtWindowOfView);
}
