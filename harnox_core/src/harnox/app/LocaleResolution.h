#pragma once

#include "harnox/app/HarnoxLocale.h"

#include <optional>
#include <string>
#include <string_view>

namespace harnox {

/// The interface language from four texts, each possibly absent: the value of
/// HARNOX_LOCALE, the installer's recorded language, the saved choice and the
/// system locale name. The first that names a language wins, in the order
/// environment, saved, installer, system; English when none does. A text that is
/// present but names no language passes on to the next one.
HarnoxLocale resolveLocale(const std::optional<std::string>& environment, const std::optional<std::string>& installer,
                           const std::optional<std::string>& saved, const std::optional<std::string>& system);

namespace detail {

/// The language one text names, or absent. The text is trimmed and lower-cased
/// and cut before its first "-" or "_"; what remains must be one of the sixteen
/// codes or the word "english" or "russian". So " pt-BR " and "zh_CN" are
/// recognised, "German" and "-de" are not.
std::optional<HarnoxLocale> parseHarnoxLocale(std::optional<std::string_view> text);

} // namespace detail
} // namespace harnox
