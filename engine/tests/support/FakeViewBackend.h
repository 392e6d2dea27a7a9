#pragma once

#include "core/ViewBackend.h"

#include <deque>
#include <functional>
#include <string>

namespace pelloro::engine {

/// A view backend that does nothing by itself: posted tasks wait until the test
/// runs them, and frames happen when the test says so. The engine creates it
/// through createPlatformViewBackend; the test reaches it through `current`.
class FakeViewBackend final : public ViewBackend {
public:
    FakeViewBackend();
    ~FakeViewBackend() override;

    /// The backend of the engine that exists now (tests create one at a time).
    static FakeViewBackend* current;
    /// Makes the next createView fail.
    static bool failNextViewCreation;

    /// Runs the oldest waiting task; false when none waits.
    bool runOneTask();
    /// Runs tasks, including those they post, until none waits.
    void runAllTasks();
    std::size_t waitingTasks() const { return _tasks.size(); }
    /// Reports a frame, as the event loop would after a paint.
    void produceFrame();

    int frameRequests = 0;
    void* root = nullptr;
    std::string title;
    bool shown = false;
    bool viewExists = false;

    void postTask(std::function<void()> task) override;
    bool createView(std::int32_t width, std::int32_t height, ViewEvents events) override;
    void destroyView() override;
    EngineNativeWindow nativeWindow() const override { return EngineNativeWindow{}; }
    void requestFrame() override { ++frameRequests; }
    bool setRootView(void* newRoot) override;
    void setWindowTitle(const std::string& utf8Title) override { title = utf8Title; }
    void showWindow() override { shown = true; }
    std::int32_t runLoop() override;
    void reloadSystemFonts() override {}

private:
    std::deque<std::function<void()>> _tasks;
    ViewEvents _events;
};

} // namespace pelloro::engine
