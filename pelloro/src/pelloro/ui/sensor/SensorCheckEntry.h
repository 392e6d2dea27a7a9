#pragma once

#include "harnox/state/ProviderContainer.h"

#include <QKeySequence>

namespace pelloro {

class PelloroHome;
class SensorCheckWindow;

/// The keys that open the sensor check: Ctrl+Shift+S, beside the switch
/// diagnostics' Ctrl+Shift+D ("S" for sensor); no other binding of the app or of
/// the usual desktops and screen readers takes it.
QKeySequence sensorCheckShortcut();

/// Offers the sensor check on `home`: an entry after the switch diagnostics in
/// the frame's overflow menu and `sensorCheckShortcut()` anywhere in its window.
/// The window is made on first use and only hidden when closed.
void offerSensorCheck(harnox::state::ProviderContainer& container, PelloroHome& home);

/// The sensor check window of `home`, made and shown (or raised) now.
SensorCheckWindow& openSensorCheck(harnox::state::ProviderContainer& container, PelloroHome& home);

} // namespace pelloro
