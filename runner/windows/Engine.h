#pragma once

#include "EngineProject.h"

#include "engine/engine_c_api.h"

#include <functional>
#include <memory>

namespace pelloro::runner {

/// The runner's owner of the engine library's engine handle, with its messenger
/// and the one stored next-frame callback.
///
/// The object owns the engine until it is handed to a view controller
/// (`RelinquishEngine`); from then on the view controller's destruction ends it.
class Engine {
public:
    /// Creates the library's engine from `project`, whose strings are only read
    /// during the call. The result has a null handle when the library refuses.
    static std::unique_ptr<Engine> Create(const EngineProject& project);

    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    EngineRef handle() const { return _engine; }
    MessengerRef messenger() const { return _messenger; }

    /// Gives up the ownership of the engine and returns it, for a view controller.
    EngineRef RelinquishEngine();

    /// Forgets the engine after a failed hand-over: the library has destroyed it.
    void ForgetEngine();

    /// Runs `callback` once, after the next frame, replacing one that has not run.
    void SetNextFrameCallback(std::function<void()> callback);

    void ReloadSystemFonts();

private:
    explicit Engine(EngineRef engine);

    static void _onNextFrame(void* userData);

    EngineRef _engine;
    MessengerRef _messenger;
    bool _owned = true;
    std::function<void()> _nextFrameCallback;
};

} // namespace pelloro::runner
