#pragma once

// Ties a plug-in object's life to its registrar: the engine destroys the plug-in
// when it is destroyed itself. Shared by every plug-in's registration entry.

#include "engine/engine_c_api.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <utility>

namespace pelloro::plugins {

/// Creates `Plugin(registrar, arguments...)` and hands it to the registrar. A
/// failure is reported on standard error under `label`; the engine then runs
/// without it.
template <class Plugin, class... Arguments>
void attachPlugin(PluginRegistrarRef registrar, const char* label, Arguments&&... arguments)
{
    if (registrar == nullptr) {
        return;
    }
    try {
        auto plugin = std::make_unique<Plugin>(registrar, std::forward<Arguments>(arguments)...);
        PluginRegistrarSetDestructionHandler(
            registrar, [](void* userData) { std::unique_ptr<Plugin>(static_cast<Plugin*>(userData)); },
            plugin.get());
        plugin.release(); // owned by the registrar from here on
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", label, error.what());
    }
}

/// The native window of the registrar's view now; none before the view exists.
inline EngineNativeWindow viewWindowOf(PluginRegistrarRef registrar)
{
    const ViewRef view = PluginRegistrarGetView(registrar);
    return view != nullptr ? ViewGetHWND(view) : EngineNativeWindow{};
}

} // namespace pelloro::plugins
