// The view on Linux: a top-level window of its own, which the runner shows.

#include "ViewSurface.h"
#include "ViewWidget.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace pelloro::engine {

namespace {

class TopLevelViewSurface final : public ViewSurface {
public:
    TopLevelViewSurface(QSize physicalSize, std::function<void()> closed)
        : _widget(std::make_unique<ViewWidget>(std::move(closed)))
    {
        // The size arrives in physical pixels; Qt lays windows out in logical ones.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
        _widget->resize(std::max(1, static_cast<int>(physicalSize.width() / ratio)),
                        std::max(1, static_cast<int>(physicalSize.height() / ratio)));
    }

    ViewWidget* widget() const override { return _widget.get(); }
    EngineNativeWindow nativeWindow() const override { return static_cast<EngineNativeWindow>(_widget->winId()); }
    bool isShown() const override { return _widget->isVisible(); }
    void setTitle(const QString& title) override { _widget->setWindowTitle(title); }
    void show() override { _widget->show(); }

private:
    std::unique_ptr<ViewWidget> _widget;
};

} // namespace

std::unique_ptr<ViewSurface> createViewSurface(QSize physicalSize, std::function<void()> closed)
{
    return std::make_unique<TopLevelViewSurface>(physicalSize, std::move(closed));
}

} // namespace pelloro::engine
