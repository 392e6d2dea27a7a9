/*
 * Reads the current user's light or dark app setting through a registry function loaded at run
 * time. A failure, thrown or returned as a status, becomes an empty optional, which leaves the
 * choice of a default to the caller.
 */
#include "harnox/ui/AppsBrightness.h"

#include "harnox/platform/windows/SystemLibrary.h"
#include "harnox/platform/windows/WideText.h"

#include <windows.h>

#include <exception>

namespace harnox {
namespace {

using RegGetValueWFunction = LSTATUS(WINAPI*)(HKEY, LPCWSTR, LPCWSTR, DWORD, LPDWORD, PVOID, LPDWORD);

// Accept 32-bit numbers only.
constexpr DWORD flagsNumberOnly = 0x00000010; // RRF_RT_REG_DWORD

} // namespace

std::optional<Brightness> readAppsBrightness(std::string_view keyPath)
{
    try {
        // Looked up on every call; the library is released when `regGetValue` goes.
        const auto regGetValue =
            loadLibraryFunction<RegGetValueWFunction>(L"advapi32.dll", "advapi32.dll", "RegGetValueW");
        const std::wstring key = wideFromUtf8(keyPath);
        DWORD lightTheme = 0;
        // Passes in the buffer's size in bytes and receives the size of the data, checked below.
        DWORD size = sizeof(lightTheme);
        const LSTATUS status = regGetValue.function(HKEY_CURRENT_USER, key.c_str(), L"AppsUseLightTheme",
                                                    flagsNumberOnly, nullptr, &lightTheme, &size);
        if (status != ERROR_SUCCESS || size != sizeof(lightTheme)) {
            return std::nullopt;
        }
        // Zero gives dark; 1, or another nonzero number, gives light.
        return lightTheme == 0 ? Brightness::dark : Brightness::light;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace harnox
