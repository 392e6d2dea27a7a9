#pragma once

#include "AppLibrary.h"
#include "EngineProject.h"
#include "Messenger.h"
#include "PluginRegistrar.h"
#include "ViewBackend.h"

#include <map>
#include <memory>
#include <string>

namespace pelloro::engine {

/// One engine: a project, a messenger, plug-in registrars, a view backend and,
/// once started, the view and the running app.
///
/// Life: created (not started) → `start` (view created, app library loaded, entry
/// resolved and called from the event loop) → destroyed. Destroying it ends the
/// app: the messenger stops delivering, plug-ins release their state, the view and
/// the app's root are destroyed, and pending UI-thread tasks are dropped.
class Engine {
public:
    Engine(EngineProject project, std::unique_ptr<ViewBackend> backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineProject& project() const { return _project; }
    Messenger& messenger() { return *_messenger; }
    ViewBackend& backend() { return *_backend; }

    PluginRegistrar& registrar(const std::string& name);

    /// Creates the view and loads the app; false (with a diagnostic on standard
    /// error) when either fails. The app's entry runs later from the event loop.
    bool start(std::int32_t width, std::int32_t height);
    bool started() const { return _started; }

    void setNextFrameCallback(EngineVoidCallback callback, void* userData);

    /// The view of the view controller that owns this engine; null while no view
    /// controller owns it.
    ViewRef viewHandle = nullptr;

    /// The engine whose app is running in this process, if any.
    static Engine* runningApp();

    EngineRef handle() { return reinterpret_cast<EngineRef>(this); }
    static Engine* from(EngineRef ref) { return reinterpret_cast<Engine*>(ref); }

private:
    void _frameProduced();
    void _runEntry(EngineAppEntry entry);

    EngineProject _project;
    std::unique_ptr<ViewBackend> _backend;
    Messenger* _messenger;
    std::map<std::string, std::unique_ptr<PluginRegistrar>, std::less<>> _registrars;
    std::unique_ptr<AppLibrary> _appLibrary;
    bool _started = false;
    EngineVoidCallback _nextFrameCallback = nullptr;
    void* _nextFrameUserData = nullptr;
};

} // namespace pelloro::engine
