#pragma once

#include <filesystem>

namespace pelloro::engine {

/// The running program's full path; empty when the system does not tell it.
std::filesystem::path runningExecutablePath();

} // namespace pelloro::engine
