#pragma once

#include "harnox/state/ProviderContainer.h"

#include <QKeySequence>

namespace pelloro {

class PelloroHome;
class SwitchDiagnosticsWindow;

/// The keys that open the switch diagnostics.
QKeySequence switchDiagnosticsShortcut();

/// Offers the switch diagnostics on `home`: an entry after About in the frame's
/// overflow menu and `switchDiagnosticsShortcut()` anywhere in its window. The
/// diagnostics window is made on first use and only hidden when closed, so
/// reopening it shows the same run.
void offerSwitchDiagnostics(harnox::state::ProviderContainer& container, PelloroHome& home);

/// The diagnostics window of `home`, made and shown (or raised) now.
SwitchDiagnosticsWindow& openSwitchDiagnostics(harnox::state::ProviderContainer& container, PelloroHome& home);

} // namespace pelloro
