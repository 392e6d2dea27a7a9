/*
 * Checks the shell's texts in each supported language: that none is empty, that the feedback label
 * carries the domain once, and that punctuation follows fixed rules. A helper lists the texts of a
 * record by name, so the loops can test them alike and report which one failed. The last test goes
 * through the provider and checks that a change of language replaces the texts while the domain
 * from the app identity stays.
 */
#include "harnox/app/HarnoxShellStrings.h"

#include "harnox/app/HarnoxLocaleController.h"
#include "harnox/services/MemorySettingsService.h"
#include "support/FixedLocaleController.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace harnox {
namespace {

// The texts of a record with their names.
std::array<std::pair<const char*, const std::string*>, 9> fieldsOf(const HarnoxShellStrings& strings)
{
    // The pairs point into the record passed in, so callers keep that record in a named variable
    // for as long as they use the result. A text missing from this list escapes the loops over the
    // texts.
    return {{
        {"switchToDark", &strings.switchToDark},
        {"switchToSystem", &strings.switchToSystem},
        {"switchToLight", &strings.switchToLight},
        {"languageTooltip", &strings.languageTooltip},
        {"about", &strings.about},
        {"moreActions", &strings.moreActions},
        {"aboutNote", &strings.aboutNote},
        {"tagline", &strings.tagline},
        {"feedbackLabel", &strings.feedbackLabel},
    }};
}

std::size_t occurrences(std::string_view text, std::string_view part)
{
    std::size_t count = 0;
    // The search resumes behind each hit, so overlapping hits count once: "aa" is found once in
    // "aaa". The part must not be empty, or the search would stay at the same place forever.
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

TEST(HarnoxShellStrings, EveryLanguageHasEveryText)
{
    for (HarnoxLocale locale : allHarnoxLocales) {
        const HarnoxShellStrings strings = harnoxShellStringsFor(locale);
        for (const auto& [name, text] : fieldsOf(strings)) {
            SCOPED_TRACE(std::string(localeCode(locale)) + " " + name);
            EXPECT_FALSE(text->empty());
        }
    }
    // A value outside the enumeration falls back to English.
    EXPECT_EQ(harnoxShellStringsFor(static_cast<HarnoxLocale>(99)), harnoxShellStringsFor(HarnoxLocale::en));
}

TEST(HarnoxShellStrings, FeedbackLabelNamesTheDomainOnce)
{
    for (HarnoxLocale locale : allHarnoxLocales) {
        SCOPED_TRACE(localeCode(locale));
        const std::string label = harnoxShellStringsFor(locale, "feedback.test").feedbackLabel;
        EXPECT_EQ(occurrences(label, "feedback.test"), 1u) << label;
        // By default the label names the host of the configured home page.
        EXPECT_EQ(occurrences(harnoxShellStringsFor(locale).feedbackLabel, webDomainOf(configuredHomeUrl())), 1u);
    }
    // Languages place the domain differently: at the end in English, at the start in Turkish and
    // Korean, in the middle in Chinese.
    EXPECT_EQ(harnoxShellStringsFor(HarnoxLocale::en, "feedback.test").feedbackLabel, "Feedback on feedback.test");
    EXPECT_TRUE(harnoxShellStringsFor(HarnoxLocale::tr, "feedback.test").feedbackLabel.starts_with("feedback.test "));
    EXPECT_EQ(harnoxShellStringsFor(HarnoxLocale::zh, "feedback.test").feedbackLabel,
              "\xE5\x9C\xA8 feedback.test \xE4\xB8\x8A\xE5\x8F\x8D\xE9\xA6\x88");
    // Korean: the particle follows the domain without a space.
    EXPECT_EQ(harnoxShellStringsFor(HarnoxLocale::ko, "feedback.test").feedbackLabel,
              "feedback.test\xEC\x97\x90\xEC\x84\x9C \xED\x94\xBC\xEB\x93\x9C\xEB\xB0\xB1");
}

TEST(HarnoxShellStrings, Typography)
{
    for (HarnoxLocale locale : allHarnoxLocales) {
        const HarnoxShellStrings strings = harnoxShellStringsFor(locale);
        for (const auto& [name, text] : fieldsOf(strings)) {
            SCOPED_TRACE(std::string(localeCode(locale)) + " " + name);
            // Only ordinary spaces, no en dashes, and every em dash spaced on both sides.
            EXPECT_EQ(occurrences(*text, "\u00A0"), 0u) << *text;
            EXPECT_EQ(occurrences(*text, "\u2013"), 0u) << *text;
            // Comparing the two counts finds a dash with a space missing: one unspaced dash gives
            // 1 against 0.
            EXPECT_EQ(occurrences(*text, "\u2014"), occurrences(*text, " \u2014 ")) << *text;
        }
        const bool cjkNote = locale == HarnoxLocale::zh || locale == HarnoxLocale::ja;
        // Compared as booleans, this works both ways: Chinese and Japanese notes must end with the
        // ideographic full stop, and notes in other languages must not.
        EXPECT_EQ(strings.aboutNote.ends_with("\u3002"), cjkNote) << strings.aboutNote;
    }
    EXPECT_NE(harnoxShellStringsFor(HarnoxLocale::zh).aboutNote.find("\uFF0C"), std::string::npos);
    // French and Italian elide with the ASCII apostrophe here.
    EXPECT_EQ(harnoxShellStringsFor(HarnoxLocale::fr).languageTooltip, "Langue de l'interface");
    EXPECT_EQ(harnoxShellStringsFor(HarnoxLocale::it).languageTooltip, "Lingua dell'interfaccia");
    const HarnoxShellStrings swedish = harnoxShellStringsFor(HarnoxLocale::sv);
    EXPECT_EQ(swedish.about, "Om");
    // A hexadecimal escape takes in all hexadecimal digits that follow it, so the literal works
    // only because the letters after the escapes, n and k, are none.
    EXPECT_EQ(swedish.languageTooltip, "Gr\xC3\xA4nssnittsspr\xC3\xA5k");
}

TEST(HarnoxShellStringsProvider, FollowsTheLanguageWithTheProductsDomain)
{
    AppSpec identity;
    identity.id = "pelloro";
    identity.homeUrl = "https://www.maker.test/";
    state::ProviderContainer container({
        appSpecProvider.overrideWithValue(identity),
        settingsServiceProvider.overrideWithValue(std::make_shared<MemorySettingsService>()),
        harnoxLocaleProvider.overrideWith([]() -> std::unique_ptr<HarnoxLocaleController> {
            return std::make_unique<testing::FixedLocaleController<HarnoxLocale::en>>();
        }),
    });
    EXPECT_EQ(container.read(harnoxShellStringsProvider), harnoxShellStringsFor(HarnoxLocale::en, "www.maker.test"));
    EXPECT_EQ(container.read(harnoxShellStringsProvider).feedbackLabel, "Feedback on www.maker.test");
    int changes = 0;
    const auto subscription = container.listen(harnoxShellStringsProvider, [&] { ++changes; });

    // The completion is ignored here; the listener must have run by the time the next line checks
    // its count.
    container.notifier(harnoxLocaleProvider).set(HarnoxLocale::ja);

    EXPECT_EQ(changes, 1);
    const HarnoxShellStrings english = harnoxShellStringsFor(HarnoxLocale::en, "www.maker.test");
    const HarnoxShellStrings japanese = container.read(harnoxShellStringsProvider);
    EXPECT_EQ(japanese, harnoxShellStringsFor(HarnoxLocale::ja, "www.maker.test"));
    const auto before = fieldsOf(english);
    const auto after = fieldsOf(japanese);
    // Both lists have the same order, so equal indexes mean the same text. Each pair must differ,
    // which catches a text left in English.
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(after[i].first);
        EXPECT_NE(*after[i].second, *before[i].second);
    }
}

} // namespace
} // namespace harnox
