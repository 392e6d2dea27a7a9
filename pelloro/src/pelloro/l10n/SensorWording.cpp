/*
 * Picks the language's sentence for a sensor state, or fills a figure into one. Fixed sentences
 * are returned as views, while texts with a figure or file name are new strings made by fillIn
 * from a named placeholder. sourceLine and problemLine read the same state and complement each
 * other, so a change to what one says may leave the other repeating it or silent.
 */
#include "pelloro/l10n/SensorWording.h"

#include "pelloro/l10n/DecimalText.h"
#include "pelloro/l10n/FillIn.h"
#include "pelloro/l10n/FixedPoint.h"
#include "pelloro/sensor/SensorFigures.h"


namespace pelloro {
namespace {

std::string wholeNumber(double value)
{
    // With no decimals fixedPointText writes no separator, so none has to be passed; 799.5 becomes
    // "800".
    return fixedPointText("", value, 0);
}

} // namespace

std::string_view sourceLine(const SensorTexts& texts, const input::LiveSourceState& state)
{
    // Tested before the kind, which only counts while a source is running.
    if (!state.running) {
        return state.waylandWithoutX ? texts.noSourceWayland : texts.noSource;
    }
    switch (state.kind) {
    case input::SourceKind::kernelEvents:
        return texts.sourceKernel;
    case input::SourceKind::x11Raw:
        return texts.sourceX11;
    case input::SourceKind::rawInput:
        return texts.sourceRawInput;
    // A recording's sentence needs the file name, so recordingLine builds it; here the kind falls
    // through to the no-source text.
    case input::SourceKind::recording:
        break;
    }
    return texts.noSource;
}

std::string recordingLine(const SensorTexts& texts, std::string_view fileName)
{
    return fillIn(texts.sourceRecording, {{"file", fileName}});
}

std::string_view problemLine(const SensorTexts& texts, const input::LiveSourceState& state)
{
    switch (state.problem) {
    case input::SourceProblem::none:
    case input::SourceProblem::unavailable:
        return {};
    case input::SourceProblem::noPermission:
        // The Wayland sentence says it already.
        return state.waylandWithoutX ? std::string_view() : texts.noPermission;
    case input::SourceProblem::noDevice:
        return texts.noDevice;
    case input::SourceProblem::deviceGone:
        return texts.deviceGone;
    case input::SourceProblem::failed:
        return texts.readFailed;
    }
    return {};
}

std::string hertzText(const AppStrings& strings, double hz, int decimals)
{
    // The separator comes from the diagnostics texts although the pattern is a sensor text, so
    // both areas write decimals alike.
    return fillIn(strings.sensor().hzValue,
                  {{"v", fixedPointText(strings.diagnostics().decimalSeparator, hz, decimals)}});
}

std::string intervalText(const AppStrings& strings, double ms)
{
    return fillIn(strings.diagnostics().msValue,
                  {{"v", fixedPointText(strings.diagnostics().decimalSeparator, ms, 3)}});
}

std::vector<std::string_view> guidanceSentences(const SensorTexts& texts, std::uint8_t bits)
{
    std::vector<std::string_view> sentences;
    // The order of these rows is the order of the result, whatever the values of the bits. A bit
    // without a row adds no sentence.
    const std::pair<std::uint8_t, std::string_view> ordered[] = {
        {sensor::guidance::absoluteOnly, texts.absoluteOnly},
        {sensor::guidance::tooFewReports, texts.tooFew},
        {sensor::guidance::moveFaster, texts.moveFaster},
        {sensor::guidance::background, texts.background},
    };
    for (const auto& [bit, sentence] : ordered) {
        if ((bits & bit) != 0) {
            sentences.push_back(sentence);
        }
    }
    return sentences;
}

std::string distanceText(const SensorTexts& texts, sensor::CpiDistance distance)
{
    const std::string amount = decimalText(distance.amount);
    if (distance.unit == sensor::CpiDistance::Unit::inches) {
        // The amount is used twice: as a number to choose the plural form, and as digits to fill
        // it. Centimetres have a single form.
        return fillIn(texts.inchValue.forCount(distance.amount), {{"v", amount}});
    }
    return fillIn(texts.cmValue, {{"v", amount}});
}

std::string cpiText(const SensorTexts& texts, double cpi)
{
    return fillIn(texts.cpiValue, {{"v", wholeNumber(cpi)}});
}

std::string cpiRangeText(const SensorTexts& texts, double low, double high)
{
    // Each end is rounded on its own, so 799.6 and 800.4 both read 800.
    return fillIn(texts.cpiRange, {{"low", wholeNumber(low)}, {"high", wholeNumber(high)}});
}

} // namespace pelloro
