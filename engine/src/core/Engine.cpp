/*
 * Ties a view backend, a messenger, plug-in registrars and the app library into one engine. start
 * loads the library and finds its entry before it creates the view, then queues the entry on the
 * backend, so the app's entry first runs when the event loop turns. Messages go through the same
 * backend queue, which is why teardown detaches the messenger before the backend goes away.
 * runningAppEngine points to the engine started last, until that engine is destroyed.
 */
#include "Engine.h"

#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

namespace pelloro::engine {

namespace {

Engine* runningAppEngine = nullptr;

} // namespace

// The poster keeps a raw backend pointer, read from _backend because the parameter has already
// been moved from. _backend must stay declared before _messenger, or the pointer would be read
// before it is set.
Engine::Engine(EngineProject project, std::unique_ptr<ViewBackend> backend)
    : _project(std::move(project)), _backend(std::move(backend)),
      _messenger(new Messenger(
          [backend = _backend.get()](Messenger::Task task) { backend->postTask(std::move(task)); }))
{
}

Engine::~Engine()
{
    if (runningAppEngine == this) {
        runningAppEngine = nullptr;
    }
    // Senders still waiting for a reply hear of the drop here, while the plug-ins, the view and
    // the app library still exist.
    _messenger->detach();
    _nextFrameCallback = nullptr;
    for (auto& [name, registrar] : _registrars) {
        registrar->engineEnding();
    }
    _backend->destroyView();
    _appLibrary.reset();
    // Dropping the backend drops the UI-thread tasks still waiting, and with them
    // their references to the messenger.
    _backend.reset();
    _messenger->release();
}

Engine* Engine::runningApp()
{
    return runningAppEngine;
}

PluginRegistrar& Engine::registrar(const std::string& name)
{
    auto found = _registrars.find(name);
    if (found == _registrars.end()) {
        // Each registrar lives in its own allocation, so references and handles to it stay valid
        // until the engine is destroyed, however many names are added.
        found = _registrars.emplace(name, std::make_unique<PluginRegistrar>(*this, name)).first;
    }
    return *found->second;
}

bool Engine::start(std::int32_t width, std::int32_t height)
{
    if (_started) {
        return true;
    }
    if (_project.appLibraryPath.empty()) {
        std::fprintf(stderr, "engine: no app library was given\n");
        return false;
    }
    const auto path = AppLibrary::resolve(std::filesystem::path(_project.appLibraryPath));
    std::string error;
    _appLibrary = AppLibrary::open(path, error);
    if (_appLibrary == nullptr) {
        std::fprintf(stderr, "engine: cannot load the app library: %s\n", error.c_str());
        return false;
    }
    const EngineAppEntry entry = _appLibrary->entry(_project.entryPointName);
    if (entry == nullptr) {
        const std::string name = _project.entryPointName.empty() ? ENGINE_APP_DEFAULT_ENTRY : _project.entryPointName;
        std::fprintf(stderr, "engine: the app library %s has no entry \"%s\"\n", AppLibrary::displayName(path).c_str(),
                     name.c_str());
        return false;
    }
    ViewEvents events;
    events.frameProduced = [this] { _frameProduced(); };
    if (!_backend->createView(width, height, std::move(events))) {
        std::fprintf(stderr, "engine: cannot create the view\n");
        return false;
    }
    _started = true;
    runningAppEngine = this;
    // The entry runs from the event loop, after the runner has registered its
    // plug-ins and set its first-frame callback.
    _backend->postTask([this, entry] { _runEntry(entry); });
    return true;
}

void Engine::_runEntry(EngineAppEntry entry)
{
    std::vector<const char*> argv;
    for (const auto& argument : _project.entryPointArguments) {
        // The pointers refer to strings in _project and live as long as the engine, but the array
        // itself ends with this call. It has no null terminator, so the entry must rely on argc.
        argv.push_back(argument.c_str());
    }
    const auto argc = static_cast<std::int32_t>(argv.size());
    try {
        entry(argc, argc > 0 ? argv.data() : nullptr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "engine: the app's entry failed: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "engine: the app's entry failed\n");
    }
}

void Engine::setNextFrameCallback(EngineVoidCallback callback, void* userData)
{
    _nextFrameCallback = callback;
    _nextFrameUserData = userData;
}

void Engine::_frameProduced()
{
    // The slot is emptied before the call, so the callback fires once and may itself register
    // another one for the following frame.
    if (auto callback = std::exchange(_nextFrameCallback, nullptr)) {
        callback(_nextFrameUserData);
    }
}

} // namespace pelloro::engine
