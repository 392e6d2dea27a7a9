/*
 * Connects the sensor check window to the shared helpers that open a tool window and offer it on
 * the home.
 */
#include "pelloro/ui/sensor/SensorCheckEntry.h"

#include "pelloro/l10n/AppStrings.h"
#include "pelloro/ui/ScreenText.h"
#include "pelloro/ui/ToolWindowEntry.h"
#include "pelloro/ui/sensor/SensorCheckWindow.h"

namespace pelloro {

QKeySequence sensorCheckShortcut()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
}

SensorCheckWindow& openSensorCheck(harnox::state::ProviderContainer& container, PelloroHome& home)
{
    return openToolWindow<SensorCheckWindow>(container, home);
}

void offerSensorCheck(harnox::state::ProviderContainer& container, PelloroHome& home)
{
    // The callbacks hold references, so the container and the home must outlive them. The title is
    // read on each call and not stored.
    offerToolWindow(
        home, QStringLiteral("sensorCheck"),
        [&container] { return qText(container.read(appStringsProvider)->sensor().menuItem); },
        sensorCheckShortcut(), [&container, &home] { openSensorCheck(container, home); });
}

} // namespace pelloro
