// The view on Windows: a child window that the runner places into its own
// top-level window (SetParent) and keeps filling its client area (MoveWindow).
//
// The runner moves and re-parents a plain window of the engine's own, the host;
// the Qt view is a native child of the host, so Qt never sees its window moved
// under it: it only follows the host's size.

#include "ViewSurface.h"
#include "ViewWidget.h"
#include "core/windows/TopLevelWindowHook.h"

#include "win32_support/ModuleWindowClass.h"
#include "win32_support/TopLevelWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace pelloro::engine {

namespace {

constexpr const wchar_t* hostWindowClass = L"PelloroEngineQtHost";

/// Qt tells its top-level windows of a new application palette or font; the
/// view's window is a child of a foreign window, so it is told here, and passes
/// the change on to every widget of the app.
class ApplicationChangeForwarder final : public QObject {
public:
    explicit ApplicationChangeForwarder(QWidget& view) : _view(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == QCoreApplication::instance()
            && (type == QEvent::ApplicationPaletteChange || type == QEvent::ApplicationFontChange)) {
            QEvent change(type);
            QCoreApplication::sendEvent(&_view, &change);
        }
        return false;
    }

private:
    QWidget& _view;
};

class ChildViewSurface final : public ViewSurface, private TopLevelWindowHook {
public:
    ChildViewSurface() = default;
    ~ChildViewSurface() override
    {
        // The view's Qt window is a child of the foreign window: it goes first.
        _changeForwarder.reset();
        _widget.reset();
        _foreignHost.reset();
        if (_host != nullptr) {
            SetWindowLongPtrW(_host, GWLP_USERDATA, 0);
            DestroyWindow(_host);
        }
    }
    ChildViewSurface(const ChildViewSurface&) = delete;
    ChildViewSurface& operator=(const ChildViewSurface&) = delete;

    bool create(QSize physicalSize, std::function<void()> closed)
    {
        win32::registerWindowClass(hostWindowClass, &ChildViewSurface::_hostWindowProc);

        // Under the message-only parent until the runner takes it: no window of its
        // own appears on screen.
        _host = CreateWindowExW(0, hostWindowClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                std::max(1, physicalSize.width()), std::max(1, physicalSize.height()), HWND_MESSAGE,
                                nullptr, win32::thisModule(), this);
        if (_host == nullptr) {
            return false;
        }
        _foreignHost.reset(QWindow::fromWinId(reinterpret_cast<WId>(_host)));
        if (_foreignHost == nullptr) {
            return false;
        }
        _widget = std::make_unique<ViewWidget>(std::move(closed));
        _widget->setWindowFlags(Qt::FramelessWindowHint);
        _widget->setAttribute(Qt::WA_NativeWindow);
        _widget->winId();
        _widget->windowHandle()->setParent(_foreignHost.get());
        _changeForwarder = std::make_unique<ApplicationChangeForwarder>(*_widget);
        QCoreApplication::instance()->installEventFilter(_changeForwarder.get());
        _fillHost();
        _widget->show();
        return true;
    }

    ViewWidget* widget() const override { return _widget.get(); }
    EngineNativeWindow nativeWindow() const override { return _host; }
    bool isShown() const override { return _host != nullptr && IsWindowVisible(_host) != FALSE; }

    void setTitle(const QString& title) override
    {
        if (HWND window = win32::topLevelWindowOf(_host)) {
            SetWindowTextW(window, reinterpret_cast<const wchar_t*>(title.utf16()));
        }
    }

    void show() override
    {
        if (HWND window = win32::topLevelWindowOf(_host)) {
            ShowWindow(window, SW_SHOWNORMAL);
        }
    }

    TopLevelWindowHook* topLevelWindowHook() override { return this; }

private:
    bool handleTopLevelWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override
    {
        (void)window, (void)result;
        // Windows sends setting changes (such as the light/dark preference,
        // "ImmersiveColorSet") to top-level windows only; the view hears them too.
        if (message == WM_SETTINGCHANGE && _widget != nullptr) {
            SendMessageW(_viewWindow(), message, wparam, lparam);
        }
        return false;
    }

    static LRESULT CALLBACK _hostWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
    {
        if (message == WM_NCCREATE) {
            auto* self = static_cast<ChildViewSurface*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
            return DefWindowProcW(window, message, wparam, lparam);
        }
        auto* self = reinterpret_cast<ChildViewSurface*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        switch (message) {
        case WM_SIZE:
            if (self != nullptr) {
                self->_fillHost();
            }
            return 0;
        case WM_SETFOCUS:
            // The runner gives its content the focus; the keyboard belongs to the view.
            if (self != nullptr && self->_widget != nullptr) {
                SetFocus(self->_viewWindow());
            }
            return 0;
        case WM_ERASEBKGND:
            // The view covers the host entirely.
            return 1;
        case WM_NCDESTROY:
            if (self != nullptr && self->_host == window) {
                self->_host = nullptr;
            }
            break;
        default:
            break;
        }
        return DefWindowProcW(window, message, wparam, lparam);
    }

    HWND _viewWindow() const { return reinterpret_cast<HWND>(_widget->winId()); }

    /// The view fills the host, whose size is in physical pixels.
    void _fillHost()
    {
        if (_widget == nullptr || _host == nullptr) {
            return;
        }
        RECT client{};
        GetClientRect(_host, &client);
        const double ratio = std::max(1.0, _widget->devicePixelRatioF());
        const int width = std::max(1, static_cast<int>(std::ceil((client.right - client.left) / ratio)));
        const int height = std::max(1, static_cast<int>(std::ceil((client.bottom - client.top) / ratio)));
        _widget->setGeometry(0, 0, width, height);
    }

    HWND _host = nullptr;
    std::unique_ptr<QWindow> _foreignHost;
    std::unique_ptr<ViewWidget> _widget;
    std::unique_ptr<ApplicationChangeForwarder> _changeForwarder;
};

} // namespace

std::unique_ptr<ViewSurface> createViewSurface(QSize physicalSize, std::function<void()> closed)
{
    auto surface = std::make_unique<ChildViewSurface>();
    if (!surface->create(physicalSize, std::move(closed))) {
        return nullptr;
    }
    return surface;
}

} // namespace pelloro::engine
