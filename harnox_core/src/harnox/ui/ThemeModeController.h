#pragma once

#include "harnox/services/Completion.h"
#include "harnox/state/ProviderContainer.h"
#include "harnox/ui/ThemeMode.h"

namespace harnox {

/// Holds the theme mode for the running program and keeps it in the settings
/// under "themeMode".
class ThemeModeController : public state::Notifier<ThemeMode> {
public:
    /// Switches to the next mode (system → light → dark → system); the completion
    /// is the one `set` returns.
    Completion toggle();

    /// Makes `mode` current at once, then stores its name; the completion is the
    /// settings write's. A failed write leaves `mode` in effect.
    Completion set(ThemeMode mode);

protected:
    /// The stored mode; anything but exactly "light" or "dark" (nothing stored,
    /// another kind of value, other letter case) follows the system.
    ThemeMode build() override;
};

/// The current theme mode.
extern const state::NotifierProvider<ThemeModeController> themeModeProvider;

} // namespace harnox
