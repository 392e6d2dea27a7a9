#include "Engine.h"

#include <utility>

namespace pelloro::runner {

std::unique_ptr<Engine> Engine::Create(const EngineProject& project)
{
    const EngineRef engine =
        project.WithProperties([](const EngineProperties& properties) { return EngineCreate(&properties); });
    return std::unique_ptr<Engine>(new Engine(engine));
}

Engine::Engine(EngineRef engine) : _engine(engine), _messenger(EngineGetMessenger(engine)) {}

Engine::~Engine()
{
    if (_owned && _engine != nullptr) {
        EngineDestroy(_engine);
    }
}

EngineRef Engine::RelinquishEngine()
{
    _owned = false;
    // The handle stays stored, so handle() and the frame callback remain usable after the
    // hand-over.
    return _engine;
}

void Engine::ForgetEngine()
{
    _owned = false;
    _engine = nullptr;
    _messenger = nullptr;
    _nextFrameCallback = nullptr;
}

void Engine::SetNextFrameCallback(std::function<void()> callback)
{
    // Stored before registering, so the function is in place whenever the library calls back. The
    // library holds `this`, so the object must not go while a callback is pending.
    _nextFrameCallback = std::move(callback);
    EngineSetNextFrameCallback(_engine, &Engine::_onNextFrame, this);
}

void Engine::_onNextFrame(void* userData)
{
    auto* engine = static_cast<Engine*>(userData);
    // Taken out before it runs: each registration runs at most once.
    auto callback = std::exchange(engine->_nextFrameCallback, nullptr);
    if (callback) {
        callback();
    }
}

void Engine::ReloadSystemFonts()
{
    if (_engine != nullptr) {
        EngineReloadSystemFonts(_engine);
    }
}

} // namespace pelloro::runner
