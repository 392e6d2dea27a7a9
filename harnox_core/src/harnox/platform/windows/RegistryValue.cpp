#include "harnox/platform/InstallerLanguage.h"

#include "harnox/platform/Whitespace.h"
#include "harnox/platform/windows/SystemLibrary.h"
#include "harnox/platform/windows/WideText.h"

#include <windows.h>

#include <algorithm>
#include <exception>
#include <vector>

namespace harnox::detail {
namespace {

using RegGetValueWFunction = LSTATUS(WINAPI*)(HKEY, LPCWSTR, LPCWSTR, DWORD, LPDWORD, PVOID, LPDWORD);

// 63 UTF-16 characters and the terminating zero.
constexpr DWORD dataBytes = 128;
// Accept string values only.
constexpr DWORD flagsStringOnly = 0x00000002; // RRF_RT_REG_SZ

HKEY hiveKey(RegistryHive hive)
{
    return hive == RegistryHive::currentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

} // namespace

std::optional<std::string> readRegistryValue(RegistryHive hive, std::string_view productId)
{
    try {
        // Looked up on every call; the library is released when `regGetValue` goes.
        const auto regGetValue =
            loadLibraryFunction<RegGetValueWFunction>(L"advapi32.dll", "advapi32.dll", "RegGetValueW");

        // Everything handed to the call is owned here and released on every path.
        const std::wstring keyPath = L"Software\\Harnox\\" + wideFromUtf8(productId);
        const std::wstring valueName = L"InstallerLanguage";
        std::vector<wchar_t> data(dataBytes / sizeof(wchar_t), L'\0');
        DWORD size = dataBytes;

        const LSTATUS status = regGetValue.function(hiveKey(hive), keyPath.c_str(), valueName.c_str(), flagsStringOnly,
                                                    nullptr, data.data(), &size);
        if (status != ERROR_SUCCESS || size < 2) {
            return std::nullopt;
        }
        const std::size_t units = std::min<std::size_t>(size / 2, data.size());
        std::wstring_view text(data.data(), units);
        const std::size_t end = text.find(L'\0');
        if (end == std::wstring_view::npos && units == data.size()) {
            // A full buffer without a terminator holds 64 characters or more; the
            // call refuses such values, and so does this reader should it not.
            return std::nullopt;
        }
        text = text.substr(0, end);
        return std::string(trimWhitespace(utf8FromWide(text)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace harnox::detail
