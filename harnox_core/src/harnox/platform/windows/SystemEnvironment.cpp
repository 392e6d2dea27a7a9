#include "harnox/platform/Environment.h"

#include "harnox/platform/windows/WideText.h"

#include <windows.h>

#include <exception>
#include <vector>

namespace harnox {

std::optional<std::string> SystemEnvironment::variable(std::string_view name) const
{
    // The system matches names without regard to case.
    try {
        const std::wstring wideName = wideFromUtf8(name);
        std::vector<wchar_t> value(64);
        for (;;) {
            SetLastError(ERROR_SUCCESS);
            const DWORD length =
                GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
            if (length == 0) {
                // Zero is both "not set" and "set to the empty text".
                if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) {
                    return std::nullopt;
                }
                return std::string();
            }
            if (length < value.size()) {
                return utf8FromWide(std::wstring_view(value.data(), length));
            }
            // Too small: `length` is the size needed, terminator included.
            value.assign(length, L'\0');
        }
    } catch (const std::exception&) {
        // A name or value that cannot be converted counts as not set.
        return std::nullopt;
    }
}

} // namespace harnox
