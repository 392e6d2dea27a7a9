/*
 * Tests how a text is turned into a supported language and how the first usable one among four
 * sources is chosen. The parser answers with no value for a text it does not recognise, and the
 * resolver passes over such a source, ending at English when no source helps.
 */
#include "harnox/app/LocaleResolution.h"

#include "support/HarnoxLocalePrinter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace harnox {
namespace {

using detail::parseHarnoxLocale;

TEST(ParseHarnoxLocale, RecognisesCodesWithRegionsAndTheTwoLanguageWords)
{
    struct Case {
        std::optional<std::string> text;
        std::optional<HarnoxLocale> expected;
    };
    // Outer spaces and letter case do not matter, and the language part ends at the first hyphen
    // or underscore: " pt-BR " becomes pt. A dot does not end it, so "de.UTF-8" is not recognised,
    // whereas a text such as "pt_BR.UTF-8" is cut at its underscore.
    const Case cases[] = {
        {" pt-BR ", HarnoxLocale::pt},
        {"zh_CN", HarnoxLocale::zh},
        {"DE", HarnoxLocale::de},
        {"ko", HarnoxLocale::ko},
        {"RUSSIAN", HarnoxLocale::ru},
        {"English_United States.1252", HarnoxLocale::en},
        {"\t ja-JP\r\n", HarnoxLocale::ja},
        // Unicode spaces (no-break, ideographic) are trimmed too.
        {"\u00A0sv_SE\u3000", HarnoxLocale::sv},
        {"en-", HarnoxLocale::en},
        {"pt_BR-x", HarnoxLocale::pt},
        // A leading separator leaves an empty language part.
        {"-de", std::nullopt},
        {"_de", std::nullopt},
        // Only the two words are known; other language names are not.
        {"German", std::nullopt},
        {"Deutsch", std::nullopt},
        {"nb_NO", std::nullopt},
        {"d e", std::nullopt},
        {"de.UTF-8", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Quotes make outer spaces visible in a failure message.
        SCOPED_TRACE(c.text ? "\"" + *c.text + "\"" : std::string("absent"));
        EXPECT_EQ(parseHarnoxLocale(c.text), c.expected);
    }
}

TEST(ParseHarnoxLocale, EverySupportedCodeNamesItsLanguage)
{
    // Fails for a language that is added to the list without the parser knowing its code.
    for (const HarnoxLocale locale : allHarnoxLocales) {
        EXPECT_EQ(parseHarnoxLocale(localeCode(locale)), locale) << localeCode(locale);
    }
}

TEST(ResolveLocale, TakesTheFirstRecognisedSourceInOrderOfPrecedence)
{
    struct Case {
        const char* name;
        std::optional<std::string> environment;
        std::optional<std::string> installer;
        std::optional<std::string> saved;
        std::optional<std::string> system;
        HarnoxLocale expected;
    };
    const auto none = std::nullopt;
    const Case cases[] = {
        {"nothing at all", none, none, none, none, HarnoxLocale::en},
        {"environment beats saved", "de", "ja", "fr", "ko_KR", HarnoxLocale::de},
        {"unrecognised environment passes on", "xx", "ja", "fr", "ko_KR", HarnoxLocale::fr},
        {"empty environment passes on", "", "ja", "fr", "ko_KR", HarnoxLocale::fr},
        {"saved beats installer", none, "ja", "fr", "ko_KR", HarnoxLocale::fr},
        {"installer beats system", none, "russian", none, "ja_JP.UTF-8", HarnoxLocale::ru},
        {"saved unrecognised: system decides", none, none, "xx", "ko_KR", HarnoxLocale::ko},
        {"saved unrecognised, system unknown", none, none, "xx", "nb_NO", HarnoxLocale::en},
        {"user hive only spaces: system decides", none, "", none, "ja-JP", HarnoxLocale::ja},
        {"system alone", none, none, none, "pt-BR", HarnoxLocale::pt},
        {"no source recognised", "German", "German", "German", "German", HarnoxLocale::en},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The arguments are not in order of precedence: the installer comes before the saved
        // choice here, but a saved "fr" beats an installer's "ja".
        EXPECT_EQ(resolveLocale(c.environment, c.installer, c.saved, c.system), c.expected);
    }
}

} // namespace
} // namespace harnox
