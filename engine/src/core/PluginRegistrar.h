#pragma once

#include "engine/engine_c_api.h"

#include <string>
#include <utility>

namespace pelloro::engine {

class Engine;

/// What one plug-in gets from the engine: the messenger, the view, and a hook
/// that runs when the engine ends.
class PluginRegistrar {
public:
    PluginRegistrar(Engine& engine, std::string name) : _engine(engine), _name(std::move(name)) {}
    PluginRegistrar(const PluginRegistrar&) = delete;
    PluginRegistrar& operator=(const PluginRegistrar&) = delete;

    Engine& engine() const { return _engine; }
    const std::string& name() const { return _name; }

    void setDestructionHandler(EngineVoidCallback callback, void* userData)
    {
        _destructionHandler = callback;
        _destructionUserData = userData;
    }

    /// Runs the destruction handler once.
    void engineEnding()
    {
        if (auto handler = std::exchange(_destructionHandler, nullptr)) {
            handler(_destructionUserData);
        }
    }

    PluginRegistrarRef handle() { return reinterpret_cast<PluginRegistrarRef>(this); }
    static PluginRegistrar* from(PluginRegistrarRef ref) { return reinterpret_cast<PluginRegistrar*>(ref); }

private:
    Engine& _engine;
    std::string _name;
    EngineVoidCallback _destructionHandler = nullptr;
    void* _destructionUserData = nullptr;
};

} // namespace pelloro::engine
