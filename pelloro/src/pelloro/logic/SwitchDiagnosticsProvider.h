#pragma once

#include "pelloro/logic/SwitchDiagnostics.h"
#include "harnox/state/ProviderContainer.h"

#include <memory>

namespace pelloro {

/// The run of the switch diagnostics: one for the whole life of the app, made on
/// first use with the bounce window kept in the settings. It belongs to the app,
/// not to a window, so closing and reopening the diagnostics, or a new language
/// or look, keeps every event recorded so far.
extern const harnox::state::Provider<std::shared_ptr<SwitchDiagnostics>> switchDiagnosticsProvider;

} // namespace pelloro
