#pragma once

#include "harnox/app/AppSpec.h"
#include "harnox/app/HarnoxLocale.h"
#include "harnox/app/WebDomain.h"
#include "harnox/state/ProviderContainer.h"

#include <string>
#include <string_view>

namespace harnox {

/// The frame's texts in one language: tooltips of the header bar's controls, the
/// overflow button's name for screen readers, the About entry and note, the tag line and the footer's feedback label. Every
/// field is filled in every language.
struct HarnoxShellStrings {
    std::string switchToDark;    ///< theme button tooltip while the light theme is on
    std::string switchToSystem;  ///< theme button tooltip while the dark theme is on
    std::string switchToLight;   ///< theme button tooltip while the theme follows the system
    std::string languageTooltip; ///< tooltip of the language menu button
    std::string about;           ///< label of the About entry
    std::string moreActions;     ///< what screen readers call the overflow menu's button
    std::string aboutNote;       ///< the line below the link in the About dialog
    std::string tagline;         ///< the maker's tag line
    std::string feedbackLabel;   ///< the footer's link text, naming the maker's web domain
    friend bool operator==(const HarnoxShellStrings&, const HarnoxShellStrings&) = default;
};

/// The frame's texts of `locale`, with `webDomain` set into the feedback label
/// (by default the host of the configured home page). An unknown language value
/// gives the English texts.
///   harnoxShellStringsFor(HarnoxLocale::en, "harnox.example").feedbackLabel == "Feedback on harnox.example"
HarnoxShellStrings harnoxShellStringsFor(HarnoxLocale locale,
                                         std::string_view webDomain = webDomainOf(configuredHomeUrl()));

/// The frame's texts of the current language, with the domain of the product's
/// home page; follows every language change.
extern const state::Provider<HarnoxShellStrings> harnoxShellStringsProvider;

/// The name of `locale` in its own language, as the language menu lists it
/// ("Deutsch", "日本語"), the same whatever the interface language. An unknown
/// language value gives the English name.
std::string_view harnoxLanguageName(HarnoxLocale locale);

} // namespace harnox
