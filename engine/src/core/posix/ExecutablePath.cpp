/*
 * Asks Linux's /proc for the running program's path.
 */
#include "core/ExecutablePath.h"

#include <system_error>

namespace pelloro::engine {

std::filesystem::path runningExecutablePath()
{
    // Passing an error code makes a failed read give an empty path, not an exception.
    std::error_code error;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable;
}

} // namespace pelloro::engine
