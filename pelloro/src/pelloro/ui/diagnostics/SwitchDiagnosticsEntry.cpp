#include "pelloro/ui/diagnostics/SwitchDiagnosticsEntry.h"

#include "harnox/app/widgets/HarnoxShell.h"
#include "pelloro/l10n/AppStrings.h"
#include "pelloro/ui/PelloroHome.h"
#include "pelloro/ui/ScreenText.h"
#include "pelloro/ui/diagnostics/SwitchDiagnosticsWindow.h"

#include <QShortcut>

namespace pelloro {

QKeySequence switchDiagnosticsShortcut()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D);
}

SwitchDiagnosticsWindow& openSwitchDiagnostics(harnox::state::ProviderContainer& container, PelloroHome& home)
{
    auto* window = home.findChild<SwitchDiagnosticsWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        // A window of its own, owned by the home screen so it goes with it.
        window = new SwitchDiagnosticsWindow(container, &home);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

void offerSwitchDiagnostics(harnox::state::ProviderContainer& container, PelloroHome& home)
{
    const auto open = [&container, &home] { openSwitchDiagnostics(container, home); };
    home.shell()->addOverflowEntry(harnox::HarnoxMenuEntry{
        .name = QStringLiteral("switchDiagnostics"),
        .label = [&container] { return qText(container.read(appStringsProvider)->diagnostics().menuItem); },
        .shortcut = switchDiagnosticsShortcut(),
        .onChosen = open,
    });
    auto* shortcut = new QShortcut(switchDiagnosticsShortcut(), &home);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &home, open);
}

} // namespace pelloro
