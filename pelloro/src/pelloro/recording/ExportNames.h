#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelloro::recording {

/// The names the export gives a report's buttons and flags, each set written as
/// its names in bit order joined by "+" ("left+back"; empty for none). The
/// buttons are named as in the switch diagnostics' export: left, right, middle,
/// back, forward; the flags "absolute" and "background".
std::string buttonNames(std::uint8_t buttons);
std::string flagNames(std::uint8_t flags);

/// The bit of one name; none for a name that is not one of them.
std::optional<std::uint8_t> buttonBitNamed(std::string_view name);
std::optional<std::uint8_t> flagBitNamed(std::string_view name);

/// The bits of a set written by `buttonNames` or `flagNames`; none when a name
/// is not known.
std::optional<std::uint8_t> buttonsNamed(std::string_view names);
std::optional<std::uint8_t> flagsNamed(std::string_view names);

} // namespace pelloro::recording
