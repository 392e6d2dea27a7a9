/*
 * Converts between UTF-8 and UTF-16 with the Windows calls, in two passes each way: the first,
 * without an output buffer, yields the length, and the second fills a string of that size.
 * Malformed input throws instead of being replaced.
 */
#include "harnox/platform/windows/WideText.h"

#include <windows.h>

#include <limits>
#include <stdexcept>

namespace harnox {

std::wstring wideFromUtf8(std::string_view text)
{
    // The system call fails for a length of zero, so empty text would otherwise throw as invalid.
    if (text.empty()) {
        return {};
    }
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::runtime_error("text too long to convert to UTF-16");
    }
    const int inputLength = static_cast<int>(text.size());
    // With an explicit input length no terminator is needed or counted: the two bytes of "é" give
    // length 1.
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), inputLength, nullptr, 0);
    if (length <= 0) {
        throw std::runtime_error("text is not valid UTF-8");
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), inputLength, wide.data(), length);
    return wide;
}

std::string utf8FromWide(std::wstring_view text)
{
    if (text.empty()) {
        return {};
    }
    // The call takes an int length; a larger size would not survive the cast below.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::runtime_error("text too long to convert to UTF-8");
    }
    const int inputLength = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), inputLength, nullptr, 0, nullptr, nullptr);
    if (length <= 0) {
        throw std::runtime_error("text is not valid UTF-16");
    }
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), inputLength, narrow.data(), length, nullptr,
                        nullptr);
    return narrow;
}

} // namespace harnox
