/*
 * Converts in two passes: the first call only measures, the second fills a string of exactly that
 * size.
 */
#include "win32_support/Utf16.h"

#include <windows.h>

#include <limits>

namespace pelloro::win32 {

std::wstring wideFromUtf8(const std::string& utf8)
{
    // The Windows function takes the length as an int, so longer text gives an empty result.
    if (utf8.empty() || utf8.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return {};
    }
    const int length = static_cast<int>(utf8.size());
    // With an explicit length no terminating null is counted, and nulls inside the text are
    // converted too.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    if (size <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), size);
    return wide;
}

} // namespace pelloro::win32
