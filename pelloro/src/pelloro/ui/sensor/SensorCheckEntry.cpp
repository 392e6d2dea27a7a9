#include "pelloro/ui/sensor/SensorCheckEntry.h"

#include "harnox/app/widgets/HarnoxShell.h"
#include "pelloro/l10n/AppStrings.h"
#include "pelloro/ui/PelloroHome.h"
#include "pelloro/ui/ScreenText.h"
#include "pelloro/ui/sensor/SensorCheckWindow.h"

#include <QShortcut>

namespace pelloro {

QKeySequence sensorCheckShortcut()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
}

SensorCheckWindow& openSensorCheck(harnox::state::ProviderContainer& container, PelloroHome& home)
{
    auto* window = home.findChild<SensorCheckWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        // A window of its own, owned by the home screen so it goes with it.
        window = new SensorCheckWindow(container, &home);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

void offerSensorCheck(harnox::state::ProviderContainer& container, PelloroHome& home)
{
    const auto open = [&container, &home] { openSensorCheck(container, home); };
    home.shell()->addOverflowEntry(harnox::HarnoxMenuEntry{
        .name = QStringLiteral("sensorCheck"),
        .label = [&container] { return qText(container.read(appStringsProvider)->sensor().menuItem); },
        .shortcut = sensorCheckShortcut(),
        .onChosen = open,
    });
    auto* shortcut = new QShortcut(sensorCheckShortcut(), &home);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &home, open);
}

} // namespace pelloro
