#include "pelloro/l10n/DiagnosticsWording.h"

#include "pelloro/l10n/DecimalText.h"
#include "pelloro/l10n/FillIn.h"

namespace pelloro {
namespace {

/// `micros` in units of `unitMicros`, rounded half away from zero, as digits
/// with `decimals` places after the separator.
std::string fixedPoint(std::string_view separator, std::int64_t micros, std::int64_t unitMicros, int decimals)
{
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    const std::int64_t step = unitMicros / scale;
    const bool negative = micros < 0;
    // Work on the magnitude as unsigned so that the most negative value cannot overflow.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(micros) : static_cast<std::uint64_t>(micros);
    const std::uint64_t units = (magnitude + static_cast<std::uint64_t>(step) / 2) / static_cast<std::uint64_t>(step);
    const std::uint64_t whole = units / static_cast<std::uint64_t>(scale);
    const std::uint64_t fraction = units % static_cast<std::uint64_t>(scale);
    std::string text = negative && units != 0 ? "-" : "";
    text += decimalText(static_cast<std::int64_t>(whole));
    if (decimals > 0) {
        std::string digits = decimalText(static_cast<std::int64_t>(fraction));
        text.append(separator).append(static_cast<std::size_t>(decimals) - digits.size(), '0').append(digits);
    }
    return text;
}

} // namespace

std::string millisDigits(const DiagnosticsTexts& texts, std::int64_t micros)
{
    return fixedPoint(texts.decimalSeparator, micros, 1'000, 1);
}

std::string millisText(const DiagnosticsTexts& texts, std::int64_t micros)
{
    return fillIn(texts.msValue, {{"v", millisDigits(texts, micros)}});
}

std::string secondsText(const DiagnosticsTexts& texts, std::int64_t micros)
{
    return fillIn(texts.secondsValue, {{"v", fixedPoint(texts.decimalSeparator, micros, 1'000'000, 4)}});
}

std::string buttonVerdict(const DiagnosticsTexts& texts, const ButtonReport& report)
{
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

} // namespace pelloro
