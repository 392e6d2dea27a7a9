#pragma once

#include "pelloro/logic/SwitchDiagnosticsRuns.h"
#include "harnox/state/ProviderContainer.h"

#include <memory>

namespace pelloro {

/// The runs of the switch diagnostics: one set for the whole life of the app,
/// made on first use with the bounce window kept in the settings. They belong
/// to the app, not to a window, so closing and reopening the diagnostics, or a
/// new language or look, keeps every event recorded so far.
extern const harnox::state::Provider<std::shared_ptr<SwitchDiagnosticsRuns>> switchDiagnosticsProvider;

} // namespace pelloro
