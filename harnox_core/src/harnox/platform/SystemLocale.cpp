#include "harnox/platform/SystemLocale.h"

#include <array>
#include <string_view>

namespace harnox {

std::optional<std::string> posixLocaleName(const Environment& environment)
{
    constexpr std::array<std::string_view, 3> precedence = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const std::string_view name : precedence) {
        const std::optional<std::string> value = environment.variable(name);
        if (!value || value->empty()) {
            continue;
        }
        // The first non-empty variable decides, even when it names no language:
        // LC_ALL=C overrides a German LANG.
        std::string locale = value->substr(0, value->find_first_of(".@"));
        if (locale.empty() || locale == "C" || locale == "POSIX") {
            return std::nullopt;
        }
        return locale;
    }
    return std::nullopt;
}

} // namespace harnox
