/*
 * Turns a table of texts, one row per language, into the strings the frame shows. The public
 * functions find their row through textsOf; harnoxShellStringsFor copies it into owned strings and
 * sets the web domain into the feedback label. The provider watches both the language and the
 * product's spec and passes them to that function.
 */
#include "harnox/app/HarnoxShellStrings.h"

#include "harnox/app/HarnoxLocaleController.h"
#include "harnox/app/HarnoxShellTexts.h"

#include <cstddef>

namespace harnox {
namespace {

const HarnoxShellTexts& textsOf(HarnoxLocale locale)
{
    // The enum's value is the row number, so the table must keep the order of HarnoxLocale: en is
    // 0, de is 4. A value past the end falls back to row 0, as does a negative one, which becomes
    // huge in the cast.
    const auto index = static_cast<std::size_t>(locale);
    return harnoxShellTexts[index < harnoxShellTexts.size() ? index : 0];
}

/// `pattern` with its place "{domain}" replaced by `domain`.
std::string withDomain(std::string_view pattern, std::string_view domain)
{
    constexpr std::string_view place = "{domain}";
    std::string text(pattern);
    // Only the first place is replaced, and a pattern without one comes back unchanged.
    if (const auto at = text.find(place); at != std::string::npos) {
        text.replace(at, place.size(), domain);
    }
    return text;
}

} // namespace

HarnoxShellStrings harnoxShellStringsFor(HarnoxLocale locale, std::string_view webDomain)
{
    const HarnoxShellTexts& texts = textsOf(locale);
    return HarnoxShellStrings{
        .switchToDark = std::string(texts.switchToDark),
        .switchToSystem = std::string(texts.switchToSystem),
        .switchToLight = std::string(texts.switchToLight),
        .languageTooltip = std::string(texts.languageTooltip),
        .about = std::string(texts.about),
        .moreActions = std::string(texts.moreActions),
        .aboutNote = std::string(texts.aboutNote),
        .tagline = std::string(texts.tagline),
        .feedbackLabel = withDomain(texts.feedbackLabel, webDomain),
    };
}

const state::Provider<HarnoxShellStrings> harnoxShellStringsProvider(
    "harnoxShellStringsProvider", [](state::Ref& ref) -> HarnoxShellStrings {
        const HarnoxLocale locale = ref.watch(harnoxLocaleProvider);
        return harnoxShellStringsFor(locale, webDomainOf(ref.watch(appSpecProvider).homeUrl));
    });

std::string_view harnoxLanguageName(HarnoxLocale locale)
{
    return textsOf(locale).ownLanguageName;
}

} // namespace harnox
