#pragma once

#include "harnox/ui/Brightness.h"

#include <optional>
#include <string_view>

namespace harnox {

/// Where Windows keeps the current user's light/dark preference for apps.
inline constexpr std::string_view personalizeKeyPath = "Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

/// The light/dark preference Windows states for apps: the value
/// "AppsUseLightTheme" of `keyPath` in the current user's hive, a number where 0
/// means dark and any other number light. Absent for a missing key or value, a
/// value that is not a 32-bit number, any failure, and outside Windows. Never
/// throws.
std::optional<Brightness> readAppsBrightness(std::string_view keyPath = personalizeKeyPath);

} // namespace harnox
