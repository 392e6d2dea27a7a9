#pragma once

#include <string>
#include <vector>

namespace pelloro::runner {

/// `text` (NUL-terminated UTF-16, or null) as UTF-8. Empty for null text and for
/// text that is not valid UTF-16 (an unpaired surrogate).
std::string ToUtf8(const wchar_t* text);

/// The process's command-line arguments without the program name, split by the
/// Windows rules, each converted by `ToUtf8`: one entry per argument, so an
/// argument that cannot be converted keeps its position as an empty string.
/// Empty when the command line cannot be split.
std::vector<std::string> ArgumentsAsUtf8();

} // namespace pelloro::runner
