/*
 * Pins the wording of the switch diagnostics in two ways. Hand-built reports go through the
 * verdict and number functions and are compared with complete sentences, while sweeps over the
 * locales check rules that hold whatever the wording: no empty text, the right places to fill, the
 * right punctuation. Both ways reach a language's texts through the same small lookup, so a change
 * to a catalogue shows up here either as a changed sentence or as a broken rule.
 */
#include "pelloro/l10n/AppStrings.h"
#include "pelloro/l10n/DiagnosticsWording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelloro {
namespace {

using harnox::HarnoxLocale;

// The tests keep the returned reference across many statements, so the texts must outlive this
// call.
const DiagnosticsTexts& textsOf(HarnoxLocale locale)
{
    return appStringsFor(locale).diagnostics();
}

// Builds a report with chatter. The presses stay at 212 because the failing verdict doesn't
// mention them: its plural follows the chatter count. The shortest bounce is in microseconds, so
// 4'200 reads as 4.2 ms.
ButtonReport bounced(std::int64_t chatter, std::int64_t shortestMicros)
{
    ButtonReport report;
    report.presses = 212;
    report.chatter = chatter;
    report.shortestBounceMicros = shortestMicros;
    return report;
}

TEST(DiagnosticsWording, EnglishVerdictsAndLabels)
{
    const DiagnosticsTexts& en = textsOf(HarnoxLocale::en);
    // Only the presses are set here; the chatter keeps its default, which has to count as none for
    // this verdict.
    ButtonReport clean;
    clean.presses = 212;
    EXPECT_EQ(buttonVerdict(en, clean), "No chatter in 212 presses");
    // The same report with a single press must switch to the singular form.
    clean.presses = 1;
    EXPECT_EQ(buttonVerdict(en, clean), "No chatter in 1 press");
    // A default report has no presses and gets a sentence of its own instead of a count of zero.
    EXPECT_EQ(buttonVerdict(en, ButtonReport()), "Not pressed yet");
    EXPECT_EQ(buttonVerdict(en, bounced(3, 4'200)), "3 bounces, shortest 4.2 ms: this switch is failing");
    // Covers two edges at once: one bounce takes the singular although there were 212 presses, and
    // 4'249 µs rounds down to 4.2 ms, just short of the half that would give 4.3.
    EXPECT_EQ(buttonVerdict(en, bounced(1, 4'249)), "1 bounce, shortest 4.2 ms: this switch is failing");
    EXPECT_EQ(en.menuItem, "Switch diagnostics…");
    EXPECT_EQ(en.pressArea, "Press area");
    EXPECT_EQ(en.chatterColumn, "Chatter");
    EXPECT_EQ(en.exportButton, "Export…");
}

TEST(DiagnosticsWording, NumbersInEachLanguagesOwnForm)
{
    struct Case {
        HarnoxLocale locale;
        std::int64_t chatter;
        const char* verdict;
    };
    // The counts sit where plural rules part. Russian 11 ends in 1 but doesn't take the form of 1,
    // while 22 shares the form of 3. Polish 12 and 23 differ in the same way. Czech goes by the
    // whole number: 4 takes the form for few, 22 the one for many.
    for (const Case& c : {
             Case{HarnoxLocale::de, 3, "3 Preller, kürzester 4,2 ms: Dieser Schalter ist verschlissen"},
             Case{HarnoxLocale::ru, 1, "1 случай дребезга, кратчайший 4,2 мс: кнопка выходит из строя"},
             Case{HarnoxLocale::ru, 3, "3 случая дребезга, кратчайший 4,2 мс: кнопка выходит из строя"},
             Case{HarnoxLocale::ru, 11, "11 случаев дребезга, кратчайший 4,2 мс: кнопка выходит из строя"},
             Case{HarnoxLocale::ru, 22, "22 случая дребезга, кратчайший 4,2 мс: кнопка выходит из строя"},
             Case{HarnoxLocale::pl, 12, "12 drgań, najkrótsze 4,2 ms: ten przełącznik się psuje"},
             Case{HarnoxLocale::pl, 23, "23 drgania, najkrótsze 4,2 ms: ten przełącznik się psuje"},
             Case{HarnoxLocale::cs, 4, "4 zákmity, nejkratší 4,2 ms: tento spínač selhává"},
             Case{HarnoxLocale::cs, 22, "22 zákmitů, nejkratší 4,2 ms: tento spínač selhává"},
             Case{HarnoxLocale::ja, 3, "チャタリング 3 回、最短 4.2 ミリ秒: このスイッチは故障しかけています"},
             Case{HarnoxLocale::ko, 3, "채터링 3회, 최단 4.2밀리초: 이 스위치는 고장 나는 중입니다"},
         }) {
        // The count belongs in the trace because Russian, Polish and Czech have several rows,
        // which the locale code alone would not tell apart.
        SCOPED_TRACE(std::string(localeCode(c.locale)) + " " + std::to_string(c.chatter));
        // Every row uses the same 4'200 µs, so differences in the figure come only from the
        // language: a decimal comma or point, the unit and its spacing.
        EXPECT_EQ(buttonVerdict(textsOf(c.locale), bounced(c.chatter, 4'200)), c.verdict);
    }
    const DiagnosticsTexts& en = textsOf(HarnoxLocale::en);
    EXPECT_EQ(millisText(en, 0), "0.0 ms");
    // 0.95 ms lies halfway between two tenths and is rounded up, carrying into the whole part.
    EXPECT_EQ(millisText(en, 950), "1.0 ms");
    // Halves go away from zero for negative times too: -3.05 becomes -3.1.
    EXPECT_EQ(millisText(en, -3'050), "-3.1 ms");
    // -0.04 ms rounds to zero and must lose its minus sign.
    EXPECT_EQ(millisText(en, -40), "0.0 ms");
    // Seconds keep four decimals: 12.34565 s is again a half and ends in 7.
    EXPECT_EQ(secondsText(en, 12'345'650), "12.3457 s");
    EXPECT_EQ(secondsText(textsOf(HarnoxLocale::fr), 61'000'000), "61,0000 s");
    // Places that touch are filled one by one, and a place without a value stays in the text as
    // written.
    EXPECT_EQ(fillIn("{a}{b} {c}", {{"a", "1"}, {"b", "2"}}), "12 {c}");
}

TEST(DiagnosticsWording, EveryLanguageHasEveryTextAndItsPlaces)
{
    for (const HarnoxLocale locale : harnox::allHarnoxLocales) {
        SCOPED_TRACE(localeCode(locale));
        const DiagnosticsTexts& t = textsOf(locale);
        // These texts have no places to fill, so an opening brace in one of them is an error.
        for (const std::string_view text :
             {t.decimalSeparator, t.menuItem, t.windowTitle, t.pressArea, t.pressHint, t.backButton, t.forwardButton,
              t.pressesColumn, t.releasesColumn, t.holdColumn, t.gapColumn, t.chatterColumn, t.notPressed,
              t.wheelHeader, t.wheelUp, t.wheelDown, t.wheelLeft, t.wheelRight, t.reversalsColumn, t.bounceWindow,
              t.logHeader, t.timeColumn, t.inputColumn, t.eventColumn, t.logGapColumn, t.buttonDown, t.buttonUp,
              t.bounceFlag, t.reversalFlag, t.clearButton, t.exportTitle, t.linuxNote, t.timingWindowEvents,
              t.anyMouse, t.sourceUnplugged, t.sourceFailed, t.sourceBlind}) {
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(text.find('{'), std::string_view::npos) << text;
        }
        EXPECT_TRUE(t.menuItem.ends_with("…")) << "the item opens a window";
        EXPECT_TRUE(t.exportButton.ends_with("…")) << "the button opens a dialog";
        // The number is required in every plural form, the singular included, so no form may spell
        // it out as a word.
        for (const PluralText& forms : {t.noChatter, t.failing}) {
            for (const std::string_view form : forms.forms) {
                EXPECT_NE(form.find("{n}"), std::string_view::npos) << form;
            }
        }
        // Only the failing verdict also gives the shortest bounce.
        for (const std::string_view form : t.failing.forms) {
            EXPECT_NE(form.find("{ms}"), std::string_view::npos) << form;
        }
        // Only the presence of the places is checked, which leaves each language free to order
        // them as its grammar needs.
        EXPECT_NE(t.verdictLine.find("{button}"), std::string_view::npos);
        EXPECT_NE(t.verdictLine.find("{verdict}"), std::string_view::npos);
        EXPECT_NE(t.exportSaved.find("{path}"), std::string_view::npos);
        EXPECT_NE(t.exportFailed.find("{path}"), std::string_view::npos);
        EXPECT_NE(t.exportFailed.find("{reason}"), std::string_view::npos);
        EXPECT_NE(t.msValue.find("{v}"), std::string_view::npos);
        EXPECT_NE(t.secondsValue.find("{v}"), std::string_view::npos);
    }
}

TEST(DiagnosticsWording, WhatTimesThePressesInEachLanguagesTypography)
{
    for (const HarnoxLocale locale : harnox::allHarnoxLocales) {
        SCOPED_TRACE(localeCode(locale));
        const DiagnosticsTexts& t = textsOf(locale);
        // Korean is left out on purpose: its sentences end with an ASCII full stop.
        const bool cjk = locale == HarnoxLocale::zh || locale == HarnoxLocale::ja;
        for (const std::string_view sentence : {t.sourceUnplugged, t.sourceFailed, t.sourceBlind}) {
            EXPECT_TRUE(sentence.ends_with(cjk ? "\u3002" : ".")) << sentence;
        }
        for (const std::string_view text :
             {t.timingWindowEvents, t.anyMouse, t.sourceUnplugged, t.sourceFailed, t.sourceBlind}) {
            EXPECT_EQ(text.find('\''), std::string_view::npos) << text;
            // French puts a no-break space before a colon; nobody else has one.
            const bool noBreakColon = text.find("\u00A0:") != std::string_view::npos;
            // French texts without a colon are exempt; without this test they would fail for
            // lacking the no-break space.
            const bool colon = text.find(':') != std::string_view::npos;
            EXPECT_EQ(noBreakColon, locale == HarnoxLocale::fr && colon) << text;
            // Chinese writes colons, commas and parentheses full width, Japanese parentheses.
            EXPECT_EQ(text.find_first_of(locale == HarnoxLocale::zh ? "():," : cjk ? "()" : ""), std::string_view::npos)
                << text;
        }
    }
    // One running X11 source serves both timing lines below, so the difference between them comes
    // from the `SwitchTiming` alone: after a failure the line names the window system although
    // this state still says running.
    const input::LiveSourceState x11{.running = true, .kind = input::SourceKind::x11Raw};
    const AppStrings& en = appStringsFor(HarnoxLocale::en);
    EXPECT_EQ(timingLine(en.diagnostics(), en.sensor(), SwitchTiming::precise, x11),
              "X11 raw events: time of arrival at Pelloro");
    EXPECT_EQ(timingLine(en.diagnostics(), en.sensor(), SwitchTiming::sourceFailed, x11),
              "Window-system events: times in whole milliseconds");
    EXPECT_EQ(timingProblem(en.diagnostics(), SwitchTiming::sourceFailed),
              "Reading the mouse failed: the window system times the presses instead.");
    // Having no source is not reported as a problem, so the sentence is empty.
    EXPECT_EQ(timingProblem(en.diagnostics(), SwitchTiming::noSource), "");
}

} // namespace
} // namespace pelloro
