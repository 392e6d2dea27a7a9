#pragma once

#include "harnox/app/HarnoxLocale.h"
#include "harnox/ui/ThemeMode.h"

#include <QString>

/// Renders the sensor check's three tabs at the smallest window size (680 × 480)
/// after a session of a 1000 Hz mouse, a 125 Hz touchpad and six CPI passes, on
/// an X11 source where read access to the input devices would help, to
/// FOLDER/sensor-TAB-MODE-LANGUAGE.png. True when every file was written.
bool renderSensorCheck(const QString& folder, harnox::ThemeMode mode, harnox::HarnoxLocale locale);
