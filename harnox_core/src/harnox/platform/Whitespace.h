#pragma once

#include <string_view>

namespace harnox {

/// `text` (UTF-8) without the white space at both ends: the ASCII blanks and
/// control spaces (tab, line feed, vertical tab, form feed, carriage return) and
/// the Unicode spaces (no-break, ideographic, the typographic spaces, line and
/// paragraph separators, the byte-order mark). Bytes that are not valid UTF-8
/// count as text, never as white space.
std::string_view trimWhitespace(std::string_view text);

} // namespace harnox
