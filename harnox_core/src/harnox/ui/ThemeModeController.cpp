/*
 * Loads the theme mode from the settings when the notifier is built; each change goes through
 * `set`, which updates the state and then writes the name.
 */
#include "harnox/ui/ThemeModeController.h"

#include "harnox/services/SettingsService.h"

#include <string>

namespace harnox {

namespace {
constexpr std::string_view themeModeKey = "themeMode";
} // namespace

ThemeMode ThemeModeController::build()
{
    const std::optional<std::string> stored = ref().read(settingsServiceProvider)->getString(themeModeKey);
    // A missing value and a name that parseThemeMode rejects, such as "Dark", both end as system.
    return stored ? parseThemeMode(*stored).value_or(ThemeMode::system) : ThemeMode::system;
}

Completion ThemeModeController::toggle()
{
    return set(nextThemeMode(state()));
}

Completion ThemeModeController::set(ThemeMode mode)
{
    setState(mode);
    return ref().read(settingsServiceProvider)->setString(themeModeKey, std::string(themeModeName(mode)));
}

const state::NotifierProvider<ThemeModeController> themeModeProvider("themeModeProvider");

} // namespace harnox
