#pragma once

#include "harnox/app/HarnoxLocale.h"
#include "harnox/ui/ThemeMode.h"

#include <QString>

/// Renders the switch diagnostics' window after a short session (a clean left
/// button, a bouncing middle one, a few wheel notches with one reversal), timed
/// by the window system's events to FOLDER/diagnostics-MODE-LANGUAGE.png, by a
/// precise source to FOLDER/diagnostics-precise-MODE-LANGUAGE.png and once its
/// mouse was unplugged to FOLDER/diagnostics-unplugged-MODE-LANGUAGE.png. True
/// when every file was written.
bool renderDiagnostics(const QString& folder, harnox::ThemeMode mode, harnox::HarnoxLocale locale);
