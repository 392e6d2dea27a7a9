/*
 * Runs posixLocaleName over a table of fake environments, so no variable of the real process plays
 * a part. The table fixes the lookup order LC_ALL, LC_MESSAGES, LANG and the cutting of codeset
 * and modifier from the value that was chosen.
 */
#include "harnox/platform/SystemLocale.h"

#include "support/FakeLocaleSources.h"

#include <gtest/gtest.h>

namespace harnox {
namespace {

using testing::FakeEnvironment;

TEST(PosixLocaleName, TheFirstNonEmptyLocaleVariableDecides)
{
    struct Case {
        const char* name;
        // A name left out of the map is unset; one with an empty value is set, yet is passed over
        // in the same way.
        std::map<std::string, std::string, std::less<>> variables;
        // nullopt means that no language can be told, as for ".UTF-8", where nothing stands before
        // the dot.
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"nothing set", {}, std::nullopt},
        {"LANG alone", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {"LC_ALL first", {{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "fr_FR"}}, "de_DE"},
        {"empty LC_ALL skipped", {{"LC_ALL", ""}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "fr_FR"}}, "ja_JP"},
        {"modifier dropped", {{"LANG", "sr_RS@latin"}}, "sr_RS"},
        {"codeset without region", {{"LANG", "de.UTF-8"}}, "de"},
        // The portable locales name no language, and as the first non-empty
        // variable they override what comes after them.
        {"C over LANG", {{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, std::nullopt},
        {"C with a codeset", {{"LANG", "C.UTF-8"}}, std::nullopt},
        {"POSIX", {{"LC_MESSAGES", "POSIX"}, {"LANG", "de_DE"}}, std::nullopt},
        {"only a codeset", {{"LANG", ".UTF-8"}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(posixLocaleName(FakeEnvironment(c.variables)), c.expected);
    }
}

} // namespace
} // namespace harnox
