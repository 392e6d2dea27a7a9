#include "core/ExecutablePath.h"

#include <windows.h>

#include <string>
#include <vector>

namespace pelloro::engine {

std::filesystem::path runningExecutablePath()
{
    std::vector<wchar_t> path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            return std::filesystem::path(std::wstring(path.data(), length));
        }
        // Cut short: try again with room for the longest path Windows has.
        if (path.size() >= 32768) {
            return {};
        }
        path.resize(path.size() * 2);
    }
}

} // namespace pelloro::engine
