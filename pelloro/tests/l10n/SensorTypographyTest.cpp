// The typographic rules the sensor check's texts follow in each language: the
// ellipsis of the entries that open something, quotation marks, apostrophes,
// no-break spaces and full-width punctuation, and the spacing of the units. Marks
// are written as escapes so that look-alike characters cannot be confused here.

#include "pelloro/l10n/AppStrings.h"

#include "l10n/Occurrences.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelloro {
namespace {

using harnox::HarnoxLocale;

constexpr std::string_view noBreakSpace = "\u00A0";

using testing::occurrences;

/// Every text of the group, each plural form on its own, named by its key.
std::vector<std::pair<std::string, std::string_view>> sensorTexts(const SensorTexts& t)
{
    std::vector<std::pair<std::string, std::string_view>> texts = {
        {"menuItem", t.menuItem}, {"windowTitle", t.windowTitle}, {"rateTab", t.rateTab}, {"cpiTab", t.cpiTab},
        {"sourceTab", t.sourceTab}, {"sourceKernel", t.sourceKernel}, {"sourceX11", t.sourceX11},
        {"sourceRawInput", t.sourceRawInput}, {"sourceRecording", t.sourceRecording}, {"timesMeaning", t.timesMeaning},
        {"sourceHowTo", t.sourceHowTo}, {"xwaylandNote", t.xwaylandNote}, {"noSourceWayland", t.noSourceWayland},
        {"noSource", t.noSource}, {"noPermission", t.noPermission}, {"accessHint", t.accessHint},
        {"copyCommand", t.copyCommand}, {"inputGroupNote", t.inputGroupNote}, {"noDevice", t.noDevice},
        {"deviceGone", t.deviceGone}, {"readFailed", t.readFailed}, {"latestBurst", t.latestBurst},
        {"devicesHeader", t.devicesHeader}, {"noDevices", t.noDevices}, {"hzValue", t.hzValue},
        {"runHeader", t.runHeader}, {"nominalRate", t.nominalRate}, {"noNominal", t.noNominal},
        {"measuredRate", t.measuredRate}, {"reports", t.reports}, {"medianInterval", t.medianInterval},
        {"jitter", t.jitter}, {"spread", t.spread}, {"missed", t.missed}, {"bunched", t.bunched},
        {"tooFew", t.tooFew}, {"moveFaster", t.moveFaster}, {"background", t.background},
        {"absoluteOnly", t.absoluteOnly}, {"stopped", t.stopped}, {"histogram", t.histogram},
        {"latestInterval", t.latestInterval}, {"startButton", t.startButton}, {"stopButton", t.stopButton},
        {"exportTitle", t.exportTitle}, {"openButton", t.openButton}, {"openTitle", t.openTitle},
        {"linesSkipped", t.linesSkipped}, {"cutShort", t.cutShort}, {"cpiIntro", t.cpiIntro}, {"cpiPad", t.cpiPad},
        {"distance", t.distance}, {"cmValue", t.cmValue}, {"deviceLabel", t.deviceLabel},
        {"passesHeader", t.passesHeader}, {"directionColumn", t.directionColumn}, {"countsColumn", t.countsColumn},
        {"acrossColumn", t.acrossColumn}, {"cpiResult", t.cpiResult}, {"cpiValue", t.cpiValue},
        {"cpiSpread", t.cpiSpread}, {"cpiRange", t.cpiRange}, {"cpiDrift", t.cpiDrift},
        {"cpiNeedMore", t.cpiNeedMore}, {"cpiNoPasses", t.cpiNoPasses},
    };
    const std::pair<const char*, const PluralText*> plurals[] = {
        {"lostReports", &t.lostReports}, {"trace", &t.trace},       {"inchValue", &t.inchValue},
        {"passUnderWay", &t.passUnderWay}, {"cpiFirm", &t.cpiFirm},
    };
    for (const auto& [name, plural] : plurals) {
        for (std::size_t form = 0; form < plural->forms.size(); ++form) {
            texts.emplace_back(std::string(name) + "[" + std::to_string(form) + "]", plural->forms[form]);
        }
    }
    return texts;
}

/// The quotation marks of each language, as its other texts use them.
struct Quotes {
    HarnoxLocale locale;
    std::string_view open;
    std::string_view close;
};

const Quotes quotesOfEachLanguage[] = {
    {HarnoxLocale::en, "\u201C", "\u201D"},           {HarnoxLocale::ru, "\u00AB", "\u00BB"},
    {HarnoxLocale::id, "\u201C", "\u201D"},           {HarnoxLocale::cs, "\u201E", "\u201C"},
    {HarnoxLocale::de, "\u201E", "\u201C"},           {HarnoxLocale::es, "\u00AB", "\u00BB"},
    {HarnoxLocale::fr, "\u00AB\u00A0", "\u00A0\u00BB"}, {HarnoxLocale::it, "\u00AB", "\u00BB"},
    {HarnoxLocale::nl, "\u201C", "\u201D"},           {HarnoxLocale::pl, "\u201E", "\u201D"},
    {HarnoxLocale::pt, "\u201C", "\u201D"},           {HarnoxLocale::sv, "\u201D", "\u201D"},
    {HarnoxLocale::tr, "\u201C", "\u201D"},           {HarnoxLocale::zh, "\u201C", "\u201D"},
    {HarnoxLocale::ja, "\u300C", "\u300D"},           {HarnoxLocale::ko, "\u201C", "\u201D"},
};

TEST(SensorTypography, QuotesOnlyWithTheLanguagesOwnMarks)
{
    const std::string_view marks[] = {"\u201C", "\u201D", "\u201E", "\u00AB", "\u00BB", "\u300C", "\u300D", "\""};
    for (const Quotes& quotes : quotesOfEachLanguage) {
        SCOPED_TRACE(localeCode(quotes.locale));
        const SensorTexts& texts = appStringsFor(quotes.locale).sensor();
        // The group's name stands between the marks as it is typed.
        const std::string quoted = std::string(quotes.open) + "input" + std::string(quotes.close);
        EXPECT_NE(texts.inputGroupNote.find(quoted), std::string_view::npos) << texts.inputGroupNote;
        const std::string own = std::string(quotes.open) + std::string(quotes.close);
        for (const auto& [name, text] : sensorTexts(texts)) {
            for (std::string_view mark : marks) {
                if (own.find(mark) == std::string::npos) {
                    EXPECT_EQ(occurrences(text, mark), 0u) << name << ": " << text;
                }
            }
        }
    }
}

TEST(SensorTypography, EllipsesApostrophesAndSpacesBeforePunctuation)
{
    for (HarnoxLocale locale : harnox::allHarnoxLocales) {
        const SensorTexts& texts = appStringsFor(locale).sensor();
        SCOPED_TRACE(localeCode(locale));
        // What opens a window or a file dialog ends with the ellipsis character.
        for (std::string_view opener : {texts.menuItem, texts.openButton}) {
            EXPECT_TRUE(opener.ends_with("\u2026")) << opener;
        }
        for (const auto& [name, text] : sensorTexts(texts)) {
            EXPECT_EQ(text.find('\''), std::string_view::npos) << name << ": " << text;
            EXPECT_EQ(text.find("..."), std::string_view::npos) << name << ": " << text;
            if (locale != HarnoxLocale::fr) {
                EXPECT_EQ(occurrences(text, noBreakSpace), 0u) << name << ": " << text;
                continue;
            }
            // French: a no-break space before every colon, semicolon, question and exclamation mark.
            for (std::size_t at = text.find_first_of(":;?!"); at != std::string_view::npos;
                 at = text.find_first_of(":;?!", at + 1)) {
                EXPECT_TRUE(text.substr(0, at).ends_with(noBreakSpace)) << name << ": " << text;
            }
        }
    }
}

TEST(SensorTypography, ChineseAndJapaneseUseFullWidthPunctuation)
{
    for (HarnoxLocale locale : {HarnoxLocale::zh, HarnoxLocale::ja}) {
        SCOPED_TRACE(localeCode(locale));
        for (const auto& [name, text] : sensorTexts(appStringsFor(locale).sensor())) {
            // Both write parentheses full width; Chinese its colons and commas too
            // (Japanese labels keep an ASCII colon and a space, as its other texts do).
            const std::string_view ascii = locale == HarnoxLocale::zh ? "():," : "()";
            EXPECT_EQ(text.find_first_of(ascii), std::string_view::npos) << name << ": " << text;
        }
    }
}

TEST(SensorTypography, UnitsFollowTheNumberAfterASpaceExceptInKorean)
{
    for (HarnoxLocale locale : harnox::allHarnoxLocales) {
        const SensorTexts& texts = appStringsFor(locale).sensor();
        SCOPED_TRACE(localeCode(locale));
        const bool korean = locale == HarnoxLocale::ko;
        std::vector<std::string_view> units = {texts.hzValue, texts.cmValue};
        units.insert(units.end(), texts.inchValue.forms.begin(), texts.inchValue.forms.end());
        for (std::string_view unit : units) {
            ASSERT_TRUE(unit.starts_with("{v}")) << unit;
            EXPECT_EQ(unit.substr(3, 1) == " ", !korean) << unit;
        }
        // CPI, a figure's name rather than a unit, is spaced everywhere.
        EXPECT_EQ(texts.cpiValue, "{v} CPI");
        EXPECT_EQ(texts.cpiRange, "{low}\u2013{high} CPI");
    }
}

} // namespace
} // namespace pelloro
