/*
 * Stands in for the platform's window and event loop in tests: posted tasks queue up in order and
 * run on the caller's thread when the test or runLoop drains them. The constructor publishes the
 * instance through a static pointer, and the engine's event callbacks are held only from a
 * successful createView until destroyView.
 */
#include "support/FakeViewBackend.h"

namespace pelloro::engine {

FakeViewBackend* FakeViewBackend::current = nullptr;
bool FakeViewBackend::failNextViewCreation = false;

FakeViewBackend::FakeViewBackend()
{
    current = this;
}

FakeViewBackend::~FakeViewBackend()
{
    // A newer backend may have replaced the pointer by now; it must then stay.
    if (current == this) {
        current = nullptr;
    }
}

bool FakeViewBackend::runOneTask()
{
    if (_tasks.empty()) {
        return false;
    }
    // Taken off the queue before it runs, because the task may itself post to the same deque.
    auto task = std::move(_tasks.front());
    _tasks.pop_front();
    task();
    return true;
}

void FakeViewBackend::runAllTasks()
{
    while (runOneTask()) {
    }
}

void FakeViewBackend::produceFrame()
{
    if (_events.frameProduced) {
        _events.frameProduced();
    }
}

void FakeViewBackend::postTask(std::function<void()> task)
{
    _tasks.push_back(std::move(task));
}

bool FakeViewBackend::createView(std::int32_t, std::int32_t, ViewEvents events)
{
    if (failNextViewCreation) {
        // The failure is used up here, so a retry succeeds.
        failNextViewCreation = false;
        return false;
    }
    _events = std::move(events);
    viewExists = true;
    return true;
}

void FakeViewBackend::destroyView()
{
    _events = {};
    viewExists = false;
    root = nullptr;
}

bool FakeViewBackend::setRootView(void* newRoot)
{
    if (!viewExists) {
        return false;
    }
    root = newRoot;
    return true;
}

std::int32_t FakeViewBackend::runLoop()
{
    // Returns once the queue is empty instead of waiting for more work.
    runAllTasks();
    return 0;
}

std::unique_ptr<ViewBackend> createPlatformViewBackend()
{
    return std::make_unique<FakeViewBackend>();
}

std::uint32_t platformMonitorDpi(EngineMonitor)
{
    return 96;
}

} // namespace pelloro::engine
