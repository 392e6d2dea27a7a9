/*
 * Connects the diagnostics window to the home window's menu and shortcut, with both ways in ending
 * in openSwitchDiagnostics.
 */
#include "pelloro/ui/diagnostics/SwitchDiagnosticsEntry.h"

#include "pelloro/l10n/AppStrings.h"
#include "pelloro/ui/ScreenText.h"
#include "pelloro/ui/ToolWindowEntry.h"
#include "pelloro/ui/diagnostics/SwitchDiagnosticsWindow.h"

namespace pelloro {

QKeySequence switchDiagnosticsShortcut()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D);
}

SwitchDiagnosticsWindow& openSwitchDiagnostics(harnox::state::ProviderContainer& container, PelloroHome& home)
{
    return openToolWindow<SwitchDiagnosticsWindow>(container, home);
}

void offerSwitchDiagnostics(harnox::state::ProviderContainer& container, PelloroHome& home)
{
    // The menu text is passed as a function that reads the current strings at each call. Both
    // functions hold references, so the container and home must outlive the entry.
    offerToolWindow(
        home, QStringLiteral("switchDiagnostics"),
        [&container] { return qText(container.read(appStringsProvider)->diagnostics().menuItem); },
        switchDiagnosticsShortcut(), [&container, &home] { openSwitchDiagnostics(container, home); });
}

} // namespace pelloro
