#pragma once

#include <string_view>

namespace harnox {

/// Writes one line to standard error: the record of a background failure (a
/// settings write, opening a link) that the user is never shown.
void logErrorLine(std::string_view message);

} // namespace harnox
