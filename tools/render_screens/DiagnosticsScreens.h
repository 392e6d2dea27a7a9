#pragma once

#include "harnox/app/HarnoxLocale.h"
#include "harnox/ui/ThemeMode.h"

#include <QString>

/// Renders the switch diagnostics' window after a short session (a clean left
/// button, a bouncing middle one, a few wheel notches with one reversal) to
/// FOLDER/diagnostics-MODE-LANGUAGE.png. True when the file was written.
bool renderDiagnostics(const QString& folder, harnox::ThemeMode mode, harnox::HarnoxLocale locale);
