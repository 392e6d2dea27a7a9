/*
 * Checks the app's texts in all languages and the provider that hands out the current catalogue. A
 * catalogue is an AppStrings object found by locale through appStringsFor, and the tests compare
 * addresses where it matters which object is returned. Formatted texts are tested twice: by rule
 * over every language, then as whole strings for a few. The last test changes the language in a
 * ProviderContainer and watches appStringsProvider follow.
 */
#include "pelloro/l10n/AppStrings.h"
#include "pelloro/l10n/AppStringsCatalogues.h"
#include "harnox/services/MemorySettingsService.h"
#include "support/FixedLocaleController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>

namespace pelloro {
namespace {

using harnox::HarnoxLocale;

TEST(AppStrings, EachLanguageHasItsOwnCatalogue)
{
    // Written out by hand rather than derived from the lookup, so two swapped languages are
    // noticed. A new language needs its own line here.
    const std::pair<HarnoxLocale, const AppStrings*> expected[] = {
        {HarnoxLocale::en, &appStringsEn}, {HarnoxLocale::ru, &appStringsRu}, {HarnoxLocale::id, &appStringsId},
        {HarnoxLocale::cs, &appStringsCs}, {HarnoxLocale::de, &appStringsDe}, {HarnoxLocale::es, &appStringsEs},
        {HarnoxLocale::fr, &appStringsFr}, {HarnoxLocale::it, &appStringsIt}, {HarnoxLocale::nl, &appStringsNl},
        {HarnoxLocale::pl, &appStringsPl}, {HarnoxLocale::pt, &appStringsPt}, {HarnoxLocale::sv, &appStringsSv},
        {HarnoxLocale::tr, &appStringsTr}, {HarnoxLocale::zh, &appStringsZh}, {HarnoxLocale::ja, &appStringsJa},
        {HarnoxLocale::ko, &appStringsKo},
    };
    for (const auto& [locale, catalogue] : expected) {
        SCOPED_TRACE(localeCode(locale));
        EXPECT_EQ(&appStringsFor(locale), catalogue);
    }
    // Languages that share a text still keep their own catalogue.
    EXPECT_EQ(appStringsEs.totalLine(3), appStringsEn.totalLine(3));
    // Equal texts are fine, but the address checks above fail if one language is simply pointed at
    // another's catalogue.
    EXPECT_EQ(appStringsNl.leftChip(), appStringsDe.leftChip());
    // A value outside the enumeration must still give a usable catalogue, here one with the
    // English text.
    EXPECT_EQ(appStringsFor(static_cast<HarnoxLocale>(99)).leftChip(), "Left");
}

TEST(AppStrings, NoTextIsEmpty)
{
    using Text = std::string_view (AppStrings::*)() const;
    // Pointers to the member functions let one loop call every text, and the name beside each
    // tells which one failed. A text added to AppStrings is checked only once it is listed here.
    const std::pair<const char*, Text> texts[] = {
        {"leftChip", &AppStrings::leftChip},         {"middleChip", &AppStrings::middleChip},
        {"rightChip", &AppStrings::rightChip},       {"resetButton", &AppStrings::resetButton},
        {"clicksHeader", &AppStrings::clicksHeader}, {"cpsHeader", &AppStrings::cpsHeader},
        {"doubleHeader", &AppStrings::doubleHeader}, {"doubleNone", &AppStrings::doubleNone},
        {"doubleTooSlow", &AppStrings::doubleTooSlow}, {"doubleDetected", &AppStrings::doubleDetected},
        {"infoText", &AppStrings::infoText},         {"clickHint", &AppStrings::clickHint},
    };
    for (HarnoxLocale locale : harnox::allHarnoxLocales) {
        for (const auto& [name, text] : texts) {
            SCOPED_TRACE(std::string(localeCode(locale)) + " " + name);
            EXPECT_FALSE((appStringsFor(locale).*text)().empty());
        }
    }
}

// The number inside a formatted text is plain ASCII decimal in every language:
// hyphen-minus, no grouping, the whole 64-bit range.
TEST(AppStrings, FormattedTextsSetTheNumberAsPlainDecimals)
{
    using Format = std::string (AppStrings::*)(std::int64_t) const;
    // The flag says whether something follows the number, as the unit does in "Threshold: 500 ms";
    // "Total: 1234567" ends with its number.
    struct Operation {
        const char* name;
        Format format;
        bool textAfterNumber;
    };
    const Operation operations[] = {
        {"thresholdLabel", &AppStrings::thresholdLabel, true}, {"doubleInterval", &AppStrings::doubleInterval, true},
        {"totalLine", &AppStrings::totalLine, false},          {"cpsNow", &AppStrings::cpsNow, false},
        {"cpsMax", &AppStrings::cpsMax, false},
    };
    // The smallest 64-bit value has no positive counterpart, so a formatter that negates first and
    // then prints the digits would fail on it.
    const std::pair<std::int64_t, std::string> numbers[] = {
        {-250, "-250"},
        {1234567, "1234567"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (HarnoxLocale locale : harnox::allHarnoxLocales) {
        const AppStrings& strings = appStringsFor(locale);
        for (const Operation& operation : operations) {
            SCOPED_TRACE(std::string(localeCode(locale)) + " " + operation.name);
            // The fixed text around the number, taken from a one-digit example.
            const std::string one = (strings.*operation.format)(1);
            // The text is cut at its '1', which is only sound if that is the sole digit. A
            // language with a digit in its fixed wording, or with other numerals, stops here.
            ASSERT_EQ(std::count_if(one.begin(), one.end(), [](char c) { return c >= '0' && c <= '9'; }), 1) << one;
            const std::size_t at = one.find('1');
            const std::string before = one.substr(0, at);
            const std::string after = one.substr(at + 1);
            EXPECT_FALSE(before.empty());
            EXPECT_EQ(!after.empty(), operation.textAfterNumber);
            for (const auto& [number, digits] : numbers) {
                // In English the label for 1 is "Threshold: 1 ms", which leaves "Threshold: " and
                // " ms", so -250 must give "Threshold: -250 ms".
                EXPECT_EQ((strings.*operation.format)(number), before + digits + after);
            }
        }
    }
}

// The test before this one takes the wording from the formatter itself and cannot notice a wrong
// label; these whole strings can.
TEST(AppStrings, FormattedTextsByteForByte)
{
    EXPECT_EQ(appStringsEn.thresholdLabel(500), "Threshold: 500 ms");
    EXPECT_EQ(appStringsEn.totalLine(1234567), "Total: 1234567");
    EXPECT_EQ(appStringsEn.doubleInterval(-40), "Interval: -40 ms");
    // Written as bytes so that a mis-read source encoding cannot hide on both sides.
    EXPECT_EQ(appStringsKo.thresholdLabel(500),
              "\xEC\x9E\x84\xEA\xB3\x84\xEA\xB0\x92: 500" // Korean "threshold: 500"
              "\xEB\xB0\x80\xEB\xA6\xAC\xEC\xB4\x88");    // the unit, right after the number
    // A hex escape swallows every hex digit after it, so a digit or a letter from a to f right
    // behind one needs the literal split. The colon here ends the escape by itself.
    EXPECT_EQ(appStringsFr.doubleInterval(120), "Intervalle\xC2\xA0: 120 ms");
    EXPECT_EQ(appStringsZh.cpsMax(-7), "\xE6\x9C\x80\xE9\xAB\x98\xEF\xBC\x9A-7");
}

TEST(AppStringsProvider, FollowsTheInterfaceLanguage)
{
    // The overrides put settings in memory and start the locale at English, so the outcome does
    // not hang on what is saved on the machine.
    harnox::state::ProviderContainer container({
        harnox::settingsServiceProvider.overrideWithValue(std::make_shared<harnox::MemorySettingsService>()),
        harnox::harnoxLocaleProvider.overrideWith([]() -> std::unique_ptr<harnox::HarnoxLocaleController> {
            return std::make_unique<harnox::testing::FixedLocaleController<HarnoxLocale::en>>();
        }),
    });
    EXPECT_EQ(container.read(appStringsProvider), &appStringsEn);
    int changes = 0;
    // The listener only counts. It must not be called on subscribing, or the first change would
    // already make two.
    const auto subscription = container.listen(appStringsProvider, [&] { ++changes; });

    container.notifier(harnox::harnoxLocaleProvider).set(HarnoxLocale::de);

    // One language change gives exactly one notice, and it has arrived by the time `set` returns.
    EXPECT_EQ(changes, 1);
    // The provider hands out a pointer to a catalogue, so after a change it has to be read again;
    // a pointer kept from before still shows the old language.
    const AppStrings* strings = container.read(appStringsProvider);
    EXPECT_EQ(strings, &appStringsDe);
    EXPECT_EQ(strings->clicksHeader(), "Klicks");
    EXPECT_EQ(strings->thresholdLabel(500), "Schwelle: 500 ms");

    // A second change shows that the provider keeps following and does not stop after its first
    // update.
    container.notifier(harnox::harnoxLocaleProvider).set(HarnoxLocale::ko);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(container.read(appStringsProvider), &appStringsKo);
}

} // namespace
} // namespace pelloro
