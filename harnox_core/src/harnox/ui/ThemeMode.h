#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace harnox {

/// The look the user chose: follow the system's light/dark setting, or always
/// light, or always dark.
enum class ThemeMode { system, light, dark };

inline constexpr std::array<ThemeMode, 3> allThemeModes = {ThemeMode::system, ThemeMode::light, ThemeMode::dark};

/// The mode's stored name: "system", "light" or "dark".
constexpr std::string_view themeModeName(ThemeMode mode)
{
    constexpr std::array<std::string_view, 3> names = {"system", "light", "dark"};
    return names[static_cast<std::size_t>(mode)];
}

/// The mode with exactly this stored name (case-sensitive); absent otherwise.
constexpr std::optional<ThemeMode> parseThemeMode(std::string_view name)
{
    for (const ThemeMode mode : allThemeModes) {
        if (themeModeName(mode) == name) {
            return mode;
        }
    }
    return std::nullopt;
}

/// The mode the theme button switches to: system → light → dark → system. It
/// does not depend on the system's own setting.
constexpr ThemeMode nextThemeMode(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::system:
        return ThemeMode::light;
    case ThemeMode::light:
        return ThemeMode::dark;
    case ThemeMode::dark:
        break;
    }
    return ThemeMode::system;
}

} // namespace harnox
