/*
 * Checks how the sensor window's states and figures turn into words. Source states and guidance
 * flags are compared with the catalogue's own entries, so rewording a text doesn't break those
 * tests, whereas figures are compared with literal strings because rounding, separators and units
 * are what matters there.
 */
#include "pelloro/l10n/SensorWording.h"

#include "pelloro/l10n/FixedPoint.h"
#include "pelloro/sensor/SensorFigures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace pelloro {
namespace {

using harnox::HarnoxLocale;
using input::LiveSourceState;
using input::SourceKind;
using input::SourceProblem;

const SensorTexts& english()
{
    return appStringsFor(HarnoxLocale::en).sensor();
}

TEST(SensorWording, TheSourceLineSaysWhichSourceOrThatThereIsNone)
{
    // The views point into the English texts, and an empty `problem` means that no problem line is
    // expected.
    struct Case {
        LiveSourceState state;
        std::string_view source;
        std::string_view problem;
    };
    const SensorTexts& texts = english();
    // Source and problem are independent: a running source can still report a lost device, and an
    // unavailable one adds nothing to the sentence that there is no source.
    const Case cases[] = {
        {{.running = true, .kind = SourceKind::kernelEvents}, texts.sourceKernel, {}},
        {{.running = true, .kind = SourceKind::x11Raw, .problem = SourceProblem::deviceGone}, texts.sourceX11,
         texts.deviceGone},
        {{.running = true, .kind = SourceKind::rawInput}, texts.sourceRawInput, {}},
        {{.running = false, .problem = SourceProblem::failed}, texts.noSource, texts.readFailed},
        {{.running = false, .problem = SourceProblem::unavailable}, texts.noSource, {}},
        {{.running = false, .problem = SourceProblem::noPermission}, texts.noSource, texts.noPermission},
        // The Wayland sentence says already that the devices may not be read.
        {{.running = false, .problem = SourceProblem::noPermission, .waylandWithoutX = true},
         texts.noSourceWayland,
         {}},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(sourceLine(texts, row.state), row.source);
        EXPECT_EQ(problemLine(texts, row.state), row.problem);
    }
    EXPECT_EQ(recordingLine(texts, "mouse.txt"), "Recording mouse.txt: the times stored in the file");
}

TEST(SensorWording, FiguresInEachLanguagesDecimalsAndUnits)
{
    const AppStrings& en = appStringsFor(HarnoxLocale::en);
    const AppStrings& de = appStringsFor(HarnoxLocale::de);
    const AppStrings& ru = appStringsFor(HarnoxLocale::ru);
    const AppStrings& ko = appStringsFor(HarnoxLocale::ko);
    // Without a third argument the rate is rounded to a whole number, so 999.6 gives 1000; the
    // next line asks for one decimal.
    EXPECT_EQ(hertzText(en, 999.6), "1000 Hz");
    EXPECT_EQ(hertzText(de, 999.84, 1), "999,8 Hz");
    EXPECT_EQ(hertzText(ru, 125.0), "125 Гц");
    EXPECT_EQ(hertzText(ko, 8000.0), "8000Hz");
    EXPECT_EQ(intervalText(en, 0.125), "0.125 ms");
    EXPECT_EQ(intervalText(de, 1.0), "1,000 ms");
    // Intervals always show three decimals, so 0.0004 ms reads as zero.
    EXPECT_EQ(intervalText(ko, 0.0004), "0.000밀리초");

    using Unit = sensor::CpiDistance::Unit;
    EXPECT_EQ(distanceText(en.sensor(), {10, Unit::centimetres}), "10 cm");
    EXPECT_EQ(distanceText(ko.sensor(), {10, Unit::centimetres}), "10cm");
    // Inches need plural forms: Russian 4 and 12 take different ones.
    EXPECT_EQ(distanceText(ru.sensor(), {4, Unit::inches}), "4 дюйма");
    EXPECT_EQ(distanceText(ru.sensor(), {12, Unit::inches}), "12 дюймов");
    EXPECT_EQ(cpiText(en.sensor(), 812.8), "813 CPI");
    // Each end is rounded on its own: 795.4 goes down to 795, 805.5 up to 806.
    EXPECT_EQ(cpiRangeText(en.sensor(), 795.4, 805.5), "795\u2013806 CPI");
}

TEST(SensorWording, FixedPointDigitsOfAnyValue)
{
    // Rounding carries through all the nines and adds a digit.
    EXPECT_EQ(fixedPointText(".", 999.96, 1), "1000.0");
    EXPECT_EQ(fixedPointText(",", -0.04, 1), "0,0") << "rounds to zero without a sign";
    EXPECT_EQ(fixedPointText(".", -2.5, 0), "-3") << "half away from zero";
    // Values that are not finite still give digits: NaN reads as zero, and infinity, below, as a
    // capped figure of 10^12.
    EXPECT_EQ(fixedPointText(".", std::nan(""), 2), "0.00");
    EXPECT_EQ(fixedPointText(".", std::numeric_limits<double>::infinity(), 0), "1000000000000");
    // The integer form takes a divisor: 4'249 over 1'000 is 4.249, cut to one decimal.
    EXPECT_EQ(fixedPointText(".", std::int64_t{4'249}, 1'000, 1), "4.2");
}

TEST(SensorWording, GuidanceNamesTheWeightiestHindranceFirst)
{
    const SensorTexts& texts = english();
    EXPECT_TRUE(guidanceSentences(texts, 0).empty());
    // Combined flags carry no order, so the order checked below comes from `guidanceSentences`
    // itself.
    const auto sentences = guidanceSentences(
        texts, sensor::guidance::background | sensor::guidance::tooFewReports | sensor::guidance::absoluteOnly);
    // This must stop the test on a mismatch, since the lines after it index three elements.
    ASSERT_EQ(sentences.size(), 3u);
    EXPECT_EQ(sentences[0], texts.absoluteOnly);
    EXPECT_EQ(sentences[1], texts.tooFew);
    EXPECT_EQ(sentences[2], texts.background);
}

} // namespace
} // namespace pelloro
