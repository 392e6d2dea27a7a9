#pragma once

// The screen-information plug-in library. The runner hands it the registrar that
// the engine gives for SCREEN_PLUGIN_REGISTRATION_NAME; the plug-in then answers
// the channel "pelloro/screen_info" (protocol: plugin_protocol/ScreenInfo.h).

#include "engine/engine_c_api.h"

#if defined(_WIN32)
#if defined(PELLORO_SCREEN_PLUGIN_BUILDING)
#define SCREEN_PLUGIN_EXPORT __declspec(dllexport)
#else
#define SCREEN_PLUGIN_EXPORT __declspec(dllimport)
#endif
#else
#define SCREEN_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

#define SCREEN_PLUGIN_REGISTRATION_NAME "ScreenInfoPlugin"

#ifdef __cplusplus
extern "C" {
#endif

SCREEN_PLUGIN_EXPORT void RegisterScreenPlugin(PluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
