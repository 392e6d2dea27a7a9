#pragma once

// The window-management plug-in library. The runner hands it the registrar that
// the engine gives for WINDOW_PLUGIN_REGISTRATION_NAME; the plug-in then answers
// the channel "pelloro/window_management" (protocol: plugin_protocol/WindowOptions.h).

#include "engine/engine_c_api.h"

#if defined(_WIN32)
#if defined(PELLORO_WINDOW_PLUGIN_BUILDING)
#define WINDOW_PLUGIN_EXPORT __declspec(dllexport)
#else
#define WINDOW_PLUGIN_EXPORT __declspec(dllimport)
#endif
#else
#define WINDOW_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

#define WINDOW_PLUGIN_REGISTRATION_NAME "WindowManagerPlugin"

#ifdef __cplusplus
extern "C" {
#endif

WINDOW_PLUGIN_EXPORT void RegisterWindowPlugin(PluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
