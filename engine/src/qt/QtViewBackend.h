#pragma once

#include "core/ViewBackend.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QApplication;

namespace pelloro::engine {

class ViewSurface;
class ViewWidget;

/// The view backend on Qt Widgets. The view is a QWidget (ViewWidget) on this
/// platform's surface (ViewSurface): a top-level window on Linux, a child window of
/// the runner's window on Windows. The UI thread's queue and the loop are Qt's. A
/// QApplication is created when none exists and destroyed with the backend.
///
/// Frames: every paint of a widget in the view's window counts as a frame, reported
/// from the event loop once the paint is done. While the view is hidden, a requested
/// frame is painted offscreen, so the first frame does not wait for the window to be
/// shown.
class QtViewBackend final : public ViewBackend {
public:
    QtViewBackend();
    ~QtViewBackend() override;

    void postTask(std::function<void()> task) override;
    bool createView(std::int32_t width, std::int32_t height, ViewEvents events) override;
    void destroyView() override;
    EngineNativeWindow nativeWindow() const override;
    void requestFrame() override;
    bool setRootView(void* root) override;
    void setWindowTitle(const std::string& utf8Title) override;
    void showWindow() override;
    std::int32_t runLoop() override;
    void reloadSystemFonts() override;
    TopLevelWindowHook* topLevelWindowHook() override;

private:
    class FrameWatcher;

    void _paintSeen();
    void _markContentReady();
    void _viewClosed();

    std::unique_ptr<QApplication> _ownedApplication;
    std::unique_ptr<QObject> _taskContext;
    std::unique_ptr<FrameWatcher> _frameWatcher;
    std::unique_ptr<ViewSurface> _surface;
    QPointer<ViewWidget> _view;
    ViewEvents _events;
    bool _frameReportPending = false;
    // Frames count once the app has handed over its content (or after a grace
    // period, for an app that never does), so the window is never shown empty.
    bool _contentReady = false;
    bool _closed = false;
};

} // namespace pelloro::engine
