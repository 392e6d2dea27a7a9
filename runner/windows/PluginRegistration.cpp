/*
 * Connects both plug-ins to one engine, each through the registrar found under its own
 * registration name.
 */
#include "PluginRegistration.h"

#include "screen_info_plugin.h"
#include "window_management_plugin.h"

namespace pelloro::runner {

void RegisterPluginLibraries(EngineRef engine)
{
    RegisterScreenPlugin(EngineGetPluginRegistrar(engine, SCREEN_PLUGIN_REGISTRATION_NAME));
    RegisterWindowPlugin(EngineGetPluginRegistrar(engine, WINDOW_PLUGIN_REGISTRATION_NAME));
}

} // namespace pelloro::runner
