/*
 * Turns measured figures and button reports into sentences by formatting the numbers first and
 * then filling them into the language's patterns.
 */
#include "pelloro/l10n/DiagnosticsWording.h"

#include "pelloro/l10n/DecimalText.h"
#include "pelloro/l10n/FillIn.h"
#include "pelloro/l10n/FixedPoint.h"
#include "pelloro/l10n/SensorWording.h"

namespace pelloro {

std::string millisDigits(const DiagnosticsTexts& texts, std::int64_t micros)
{
    return fixedPointText(texts.decimalSeparator, micros, 1'000, 1);
}

std::string millisText(const DiagnosticsTexts& texts, std::int64_t micros)
{
    // The temporary string lives until the full expression ends, so the view `fillIn` receives
    // stays valid.
    return fillIn(texts.msValue, {{"v", millisDigits(texts, micros)}});
}

std::string secondsText(const DiagnosticsTexts& texts, std::int64_t micros)
{
    // Four decimals keep steps of 100 µs: 12'345'678 µs becomes 12.3457.
    return fillIn(texts.secondsValue, {{"v", fixedPointText(texts.decimalSeparator, micros, 1'000'000, 4)}});
}

std::string buttonVerdict(const DiagnosticsTexts& texts, const ButtonReport& report)
{
    // Chatter is tested before presses, so a bounce is reported even with a press count of 0. A
    // missing shortest bounce is shown as zero.
    if (report.chatter > 0) {
        const std::string count = decimalText(report.chatter);
        const std::string shortest = millisDigits(texts, report.shortestBounceMicros.value_or(0));
        return fillIn(texts.failing.forCount(report.chatter), {{"n", count}, {"ms", shortest}});
    }
    if (report.presses == 0) {
        return std::string(texts.notPressed);
    }
    return fillIn(texts.noChatter.forCount(report.presses), {{"n", decimalText(report.presses)}});
}

std::string_view timingLine(const DiagnosticsTexts& texts, const SensorTexts& sensor, SwitchTiming timing,
                            const input::LiveSourceState& state)
{
    return timing == SwitchTiming::precise ? sourceLine(sensor, state) : texts.timingWindowEvents;
}

std::string_view timingProblem(const DiagnosticsTexts& texts, SwitchTiming timing)
{
    // Precise timing and having no source both need no explanation, hence the empty view.
    switch (timing) {
    case SwitchTiming::precise:
    case SwitchTiming::noSource:
        return {};
    case SwitchTiming::sourceUnplugged:
        return texts.sourceUnplugged;
    case SwitchTiming::sourceFailed:
        return texts.sourceFailed;
    case SwitchTiming::sourceBlind:
        return texts.sourceBlind;
    }
    return {};
}

} // namespace pelloro
