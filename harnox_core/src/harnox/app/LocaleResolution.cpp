/*
 * Takes the language from the first of four texts that names a supported one. A text that is
 * absent, blank or unknown does not stop the search, which ends at English.
 */
#include "harnox/app/LocaleResolution.h"

#include "harnox/platform/Whitespace.h"

#include <algorithm>

namespace harnox {

HarnoxLocale resolveLocale(const std::optional<std::string>& environment, const std::optional<std::string>& installer,
                           const std::optional<std::string>& saved, const std::optional<std::string>& system)
{
    // This list sets the precedence, which differs from the parameter order: the saved choice
    // comes before the installer's.
    for (const std::optional<std::string>* source : {&environment, &saved, &installer, &system}) {
        if (const auto locale = detail::parseHarnoxLocale(*source)) {
            return *locale;
        }
    }
    return HarnoxLocale::en;
}

namespace detail {

std::optional<HarnoxLocale> parseHarnoxLocale(std::optional<std::string_view> text)
{
    if (!text) {
        return std::nullopt;
    }
    std::string lowered(trimWhitespace(*text));
    if (lowered.empty()) {
        return std::nullopt;
    }
    // Changes only A to Z, whatever the C locale, and leaves other bytes alone.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    // Drops the region: "pt_BR" gives "pt" and "English_United States" gives "english". Without a
    // "-" or "_" the search returns npos and substr keeps the whole text.
    const std::string_view language = std::string_view(lowered).substr(0, lowered.find_first_of("-_"));
    if (language == "english") {
        return HarnoxLocale::en;
    }
    if (language == "russian") {
        return HarnoxLocale::ru;
    }
    for (const HarnoxLocale locale : allHarnoxLocales) {
        if (language == localeCode(locale)) {
            return locale;
        }
    }
    return std::nullopt;
}

} // namespace detail
} // namespace harnox
