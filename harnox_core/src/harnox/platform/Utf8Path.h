#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace harnox {

/// The separator the platform's paths use ('\\' on Windows, '/' elsewhere).
inline constexpr char pathSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

/// A path from UTF-8 text (on Windows, converted to the wide form the system uses).
inline std::filesystem::path pathFromUtf8(std::string_view text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

/// The UTF-8 text of a path.
inline std::string utf8FromPath(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace harnox
