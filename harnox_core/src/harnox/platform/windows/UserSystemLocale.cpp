#include "harnox/platform/SystemLocale.h"

#include "harnox/platform/windows/WideText.h"

#include <windows.h>

#include <array>
#include <exception>

namespace harnox {

std::optional<std::string> UserSystemLocale::localeName() const
{
    // A name such as "de-DE"; the length counts the terminating zero.
    std::array<wchar_t, LOCALE_NAME_MAX_LENGTH> name{};
    const int length = GetUserDefaultLocaleName(name.data(), static_cast<int>(name.size()));
    if (length <= 1) {
        return std::nullopt;
    }
    try {
        return utf8FromWide(std::wstring_view(name.data(), static_cast<std::size_t>(length - 1)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace harnox
