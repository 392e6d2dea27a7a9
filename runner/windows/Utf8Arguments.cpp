/*
 * Turns the process's wide command line into UTF-8 strings without the program name.
 * ArgumentsAsUtf8 splits the line and passes each piece to ToUtf8, which asks for the size before
 * it converts. A piece that cannot be converted becomes an empty string, so the others keep their
 * positions.
 */
#include "Utf8Arguments.h"

#include <windows.h>
#include <shellapi.h>

#include <cwchar>
#include <limits>

namespace pelloro::runner {

std::string ToUtf8(const wchar_t* text)
{
    if (text == nullptr) {
        return {};
    }
    // The size asked for counts the terminating NUL; WC_ERR_INVALID_CHARS makes an
    // unpaired surrogate fail the conversion instead of turning into U+FFFD.
    const int sizeWithNul = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
    // 0 means failure and 1 an empty text.
    if (sizeWithNul <= 1) {
        return {};
    }
    const std::size_t length = std::wcslen(text);
    if (length > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return {};
    }
    // For a single U+00E9 the size is 3, so two bytes are reserved; the second call gets an
    // explicit length and writes no NUL.
    std::string utf8(static_cast<std::size_t>(sizeWithNul - 1), '\0');
    const int converted = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, static_cast<int>(length),
                                              utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
    if (converted == 0) {
        return {};
    }
    return utf8;
}

std::vector<std::string> ArgumentsAsUtf8()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr) {
        return {};
    }
    std::vector<std::string> result;
    for (int index = 1; index < count; ++index) {
        result.push_back(ToUtf8(arguments[index]));
    }
    LocalFree(arguments);
    return result;
}

} // namespace pelloro::runner
