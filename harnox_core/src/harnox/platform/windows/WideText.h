#pragma once

#include <string>
#include <string_view>

namespace harnox {

/// UTF-16 text from UTF-8; throws std::runtime_error for bytes that are not UTF-8.
std::wstring wideFromUtf8(std::string_view text);

/// UTF-8 text from UTF-16; throws std::runtime_error for unpaired surrogates.
std::string utf8FromWide(std::wstring_view text);

} // namespace harnox
