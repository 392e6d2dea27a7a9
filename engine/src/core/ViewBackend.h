#pragma once

#include "engine/engine_c_api.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace pelloro::engine {

class TopLevelWindowHook; // core/windows/TopLevelWindowHook.h

/// What a view tells its engine. Called on the UI thread from the event loop,
/// never from inside a backend call made by the engine.
struct ViewEvents {
    /// A frame has been produced (painted on screen, or offscreen while hidden).
    std::function<void()> frameProduced;
};

/// The platform half of the engine: the UI thread's task queue, the view and the
/// event loop. The engine core is written against this interface only; the Qt
/// backend serves Linux, a plain-window backend serves Windows tests.
class ViewBackend {
public:
    virtual ~ViewBackend() = default;

    /// Runs `task` later on the UI thread, from the event loop. Thread-safe. Tasks
    /// still pending when the backend is destroyed are dropped without running.
    virtual void postTask(std::function<void()> task) = 0;

    /// Creates the view, `width` × `height` physical pixels, hidden. False when the
    /// platform cannot create it.
    virtual bool createView(std::int32_t width, std::int32_t height, ViewEvents events) = 0;
    /// Destroys the view and the root it holds. Does nothing without a view.
    virtual void destroyView() = 0;

    virtual EngineNativeWindow nativeWindow() const = 0;
    /// Produces a new frame soon, even when the view is hidden.
    virtual void requestFrame() = 0;
    /// Takes ownership of the app's root view object and shows it filling the view.
    virtual bool setRootView(void* root) = 0;
    virtual void setWindowTitle(const std::string& utf8Title) = 0;
    virtual void showWindow() = 0;
    /// Runs the event loop until the view's window is closed; returns 0 then.
    virtual std::int32_t runLoop() = 0;
    virtual void reloadSystemFonts() = 0;

    /// The backend's view of the messages of the runner's top-level window, where a
    /// runner of its own runs the message loop (Windows); null when it takes none.
    virtual TopLevelWindowHook* topLevelWindowHook() { return nullptr; }
};

/// The backend this engine library is built with (defined by the backend's sources;
/// the core's tests provide their own).
std::unique_ptr<ViewBackend> createPlatformViewBackend();

/// The DPI of `monitor` as the platform backend sees it; 96 means 100 %.
std::uint32_t platformMonitorDpi(EngineMonitor monitor);

} // namespace pelloro::engine
