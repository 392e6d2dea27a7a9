/*
 * Wraps an engine handle of the C API from its creation out of a project until it is destroyed or
 * handed over. The destructor ends the engine only while _owned is true, and both RelinquishEngine
 * and ForgetEngine clear that flag. Frame callbacks come back through a static function that finds
 * the object by its user data pointer.
 */
#include "Engine.h"

#include <utility>
#include <vector>

namespace pelloro::runner {

std::unique_ptr<Engine> Engine::Create(const EngineProject& project)
{
    // The pointer array lives only during the call; the strings are the project's.
    std::vector<const char*> arguments;
    arguments.reserve(project.entryPointArguments.size());
    for (const auto& argument : project.entryPointArguments) {
        arguments.push_back(argument.c_str());
    }
    const EngineProperties properties{project.assetsPath.c_str(),
                                      project.icuDataPath.c_str(),
                                      project.appLibraryPath.c_str(),
                                      project.entryPointName.c_str(),
                                      static_cast<std::int32_t>(arguments.size()),
                                      arguments.empty() ? nullptr : arguments.data(),
                                      project.gpuPreference,
                                      project.uiThreadPolicy};
    return std::unique_ptr<Engine>(new Engine(EngineCreate(&properties)));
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
