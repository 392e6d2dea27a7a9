#pragma once

#include <array>
#include <string_view>

namespace harnox {

/// The sixteen interface languages, in the order every list of languages uses.
enum class HarnoxLocale { en, ru, id, cs, de, es, fr, it, nl, pl, pt, sv, tr, zh, ja, ko };

inline constexpr std::array<HarnoxLocale, 16> allHarnoxLocales = {
    HarnoxLocale::en, HarnoxLocale::ru, HarnoxLocale::id, HarnoxLocale::cs, HarnoxLocale::de, HarnoxLocale::es,
    HarnoxLocale::fr, HarnoxLocale::it, HarnoxLocale::nl, HarnoxLocale::pl, HarnoxLocale::pt, HarnoxLocale::sv,
    HarnoxLocale::tr, HarnoxLocale::zh, HarnoxLocale::ja, HarnoxLocale::ko,
};

/// The language's two-letter lower-case code (its name): stored in the settings,
/// handed to the toolkit, part of the feedback address.
constexpr std::string_view localeCode(HarnoxLocale locale)
{
    constexpr std::array<std::string_view, 16> codes = {"en", "ru", "id", "cs", "de", "es", "fr", "it",
                                                         "nl", "pl", "pt", "sv", "tr", "zh", "ja", "ko"};
    return codes[static_cast<std::size_t>(locale)];
}

} // namespace harnox
