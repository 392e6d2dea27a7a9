// The typographic rules each language's texts follow: dashes, quotation marks,
// apostrophes, no-break spaces, colons and units. Marks are written as escapes so
// that look-alike characters cannot be confused here.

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

// The first code point of UTF-8 text and its length in bytes.
std::pair<char32_t, std::size_t> firstCodePoint(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.at(0));
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        point = (point << 6) | (static_cast<unsigned char>(text.at(i)) & 0x3F);
    }
    return {point, length};
}

// Lower case for the capital letters the captions start with (Latin, Latin-1, Cyrillic).
char32_t lowerCase(char32_t point)
{
    if ((point >= U'A' && point <= U'Z') || (point >= 0xC0 && point <= 0xDE && point != 0xD7) ||
        (point >= 0x410 && point <= 0x42F)) {
        return point + 0x20;
    }
    return point;
}

// Whether `quoted` is `caption` as it reads in running text, where its first letter
// may be lower case.
bool quotesCaption(std::string_view quoted, std::string_view caption)
{
    if (quoted.empty() || caption.empty()) {
        return false;
    }
    const auto [quotedFirst, quotedLength] = firstCodePoint(quoted);
    const auto [captionFirst, captionLength] = firstCodePoint(caption);
    return quoted.substr(quotedLength) == caption.substr(captionLength) &&
           (quotedFirst == captionFirst || quotedFirst == lowerCase(captionFirst));
}

// Every text of a catalogue, the formatted ones with the number 7.
std::vector<std::pair<std::string, std::string>> allTexts(const AppStrings& strings)
{
    return {
        {"leftChip", std::string(strings.leftChip())},
        {"middleChip", std::string(strings.middleChip())},
        {"rightChip", std::string(strings.rightChip())},
        {"resetButton", std::string(strings.resetButton())},
        {"clicksHeader", std::string(strings.clicksHeader())},
        {"cpsHeader", std::string(strings.cpsHeader())},
        {"doubleHeader", std::string(strings.doubleHeader())},
        {"doubleNone", std::string(strings.doubleNone())},
        {"doubleTooSlow", std::string(strings.doubleTooSlow())},
        {"doubleDetected", std::string(strings.doubleDetected())},
        {"infoText", std::string(strings.infoText())},
        {"clickHint", std::string(strings.clickHint())},
        {"thresholdLabel", strings.thresholdLabel(7)},
        {"doubleInterval", strings.doubleInterval(7)},
        {"totalLine", strings.totalLine(7)},
        {"cpsNow", strings.cpsNow(7)},
        {"cpsMax", strings.cpsMax(7)},
    };
}

struct Marks {
    HarnoxLocale locale;
    std::string_view hintJoin; ///< what joins the two parts of the click hint
    std::string_view open;     ///< quotation mark before the caption in the explanation
    std::string_view close;    ///< quotation mark after it
};

const Marks marksOfEachLanguage[] = {
    {HarnoxLocale::en, " \u2014 ", "\u201C", "\u201D"},
    {HarnoxLocale::ru, " \u2014 ", "\u00AB", "\u00BB"},
    {HarnoxLocale::id, " \u2014 ", "\u201C", "\u201D"},
    {HarnoxLocale::cs, " \u2014 ", "\u201E", "\u201C"},
    {HarnoxLocale::de, " \u2013 ", "\u201E", "\u201C"},
    {HarnoxLocale::es, ": ", "\u00AB", "\u00BB"},
    {HarnoxLocale::fr, "\u00A0: ", "\u00AB\u00A0", "\u00A0\u00BB"},
    {HarnoxLocale::it, ": ", "\u00AB", "\u00BB"},
    {HarnoxLocale::nl, " \u2013 ", "\u201C", "\u201D"},
    {HarnoxLocale::pl, " \u2014 ", "\u201E", "\u201D"},
    {HarnoxLocale::pt, " \u2014 ", "\u201C", "\u201D"},
    {HarnoxLocale::sv, " \u2013 ", "\u201D", "\u201D"},
    {HarnoxLocale::tr, " \u2014 ", "\u201C", "\u201D"},
    {HarnoxLocale::zh, "\u2014\u2014", "\u201C", "\u201D"},
    {HarnoxLocale::ja, " \u2014 ", "\u300C", "\u300D"},
    {HarnoxLocale::ko, " \u2014 ", "\u201C", "\u201D"},
};

TEST(AppStringsTypography, ClickHintJoinsItsPartsWithTheLanguagesDash)
{
    for (const Marks& marks : marksOfEachLanguage) {
        SCOPED_TRACE(localeCode(marks.locale));
        const std::string_view hint = appStringsFor(marks.locale).clickHint();
        EXPECT_EQ(occurrences(hint, marks.hintJoin), 1u) << hint;
        for (std::string_view dash : {"\u2014", "\u2013"}) {
            EXPECT_EQ(occurrences(hint, dash), occurrences(marks.hintJoin, dash)) << hint;
        }
        // Japanese separates the three buttons with the katakana middle dot.
        EXPECT_EQ(occurrences(hint, "\u30FB"), marks.locale == HarnoxLocale::ja ? 2u : 0u) << hint;
    }
}

TEST(AppStringsTypography, InfoTextQuotesTheLanguagesOwnCaption)
{
    const std::string_view quotationMarks[] = {"\u201C", "\u201D", "\u201E", "\u00AB", "\u00BB", "\u300C", "\u300D",
                                               "\""};
    for (const Marks& marks : marksOfEachLanguage) {
        SCOPED_TRACE(localeCode(marks.locale));
        const AppStrings& strings = appStringsFor(marks.locale);
        const std::string_view info = strings.infoText();

        const auto open = info.find(marks.open);
        ASSERT_NE(open, std::string_view::npos) << info;
        const auto start = open + marks.open.size();
        const auto close = info.find(marks.close, start);
        ASSERT_NE(close, std::string_view::npos) << info;
        EXPECT_TRUE(quotesCaption(info.substr(start, close - start), strings.cpsHeader()))
            << info.substr(start, close - start) << " vs " << strings.cpsHeader();

        // No other quotation mark anywhere in the text.
        const std::string bothMarks = std::string(marks.open) + std::string(marks.close);
        for (std::string_view mark : quotationMarks) {
            EXPECT_EQ(occurrences(info, mark), occurrences(bothMarks, mark)) << mark;
        }
    }
}

TEST(AppStringsTypography, ApostrophesAreTypographic)
{
    for (HarnoxLocale locale : harnox::allHarnoxLocales) {
        std::size_t typographic = 0;
        for (const auto& [name, text] : allTexts(appStringsFor(locale))) {
            SCOPED_TRACE(std::string(localeCode(locale)) + " " + name);
            EXPECT_EQ(text.find('\''), std::string::npos) << text;
            typographic += occurrences(text, "\u2019");
        }
        const bool elides = locale == HarnoxLocale::fr || locale == HarnoxLocale::it || locale == HarnoxLocale::tr;
        EXPECT_EQ(typographic > 0, elides) << localeCode(locale);
    }
}

TEST(AppStringsTypography, NoBreakSpacesOnlyInFrench)
{
    for (HarnoxLocale locale : harnox::allHarnoxLocales) {
        for (const auto& [name, text] : allTexts(appStringsFor(locale))) {
            SCOPED_TRACE(std::string(localeCode(locale)) + " " + name);
            if (locale != HarnoxLocale::fr) {
                EXPECT_EQ(occurrences(text, noBreakSpace), 0u) << text;
                continue;
            }
            // French: a no-break space before every colon, never an ordinary one.
            for (auto colon = text.find(':'); colon != std::string::npos; colon = text.find(':', colon + 1)) {
                EXPECT_TRUE(std::string_view(text).substr(0, colon).ends_with(noBreakSpace)) << text;
            }
        }
    }
}

TEST(AppStringsTypography, FormattedTextsColonsAndUnits)
{
    for (HarnoxLocale locale : harnox::allHarnoxLocales) {
        const AppStrings& strings = appStringsFor(locale);
        const bool chinese = locale == HarnoxLocale::zh;
        if (chinese) {
            // Chinese uses only the full-width colon.
            for (const auto& [name, text] : allTexts(strings)) {
                EXPECT_EQ(text.find(':'), std::string::npos) << name << ": " << text;
            }
        }
        for (const std::string& text : {strings.thresholdLabel(7), strings.doubleInterval(7), strings.totalLine(7),
                                        strings.cpsNow(7), strings.cpsMax(7)}) {
            SCOPED_TRACE(localeCode(locale));
            // The number follows the colon: at once after the full-width one, after a space otherwise.
            EXPECT_NE(text.find(chinese ? "\uFF1A7" : ": 7"), std::string::npos) << text;
        }
        // The millisecond unit follows the number after a space, except the Korean one.
        for (const std::string& text : {strings.thresholdLabel(7), strings.doubleInterval(7)}) {
            SCOPED_TRACE(localeCode(locale));
            const auto number = text.find('7');
            ASSERT_LT(number + 1, text.size()) << text;
            EXPECT_EQ(text[number + 1] == ' ', locale != HarnoxLocale::ko) << text;
        }
    }
}

} // namespace
} // namespace pelloro
