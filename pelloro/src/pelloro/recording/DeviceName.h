#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pelloro::recording {

/// The longest device name kept, in bytes (the kernel's own names are shorter).
inline constexpr std::size_t maxDeviceNameBytes = 255;

/// A device name from a file, made safe to show and to write as JSON or CSV:
/// bytes that are not UTF-8 become U+FFFD, control characters are dropped,
/// white space at both ends is trimmed, and the name is cut (between
/// characters) to `maxDeviceNameBytes`. Empty when nothing is left.
///   deviceNameFrom("  Mouse\t\xff ") == "Mouse\uFFFD"
std::string deviceNameFrom(std::string_view raw);

} // namespace pelloro::recording
