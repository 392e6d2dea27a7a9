#include "pelloro/l10n/DiagnosticsWording.h"

#include "pelloro/l10n/DecimalText.h"

#include <algorithm>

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

std::string fillIn(std::string_view pattern, std::initializer_list<std::pair<std::string_view, std::string_view>> values)
{
    std::string text;
    text.reserve(pattern.size() + 32);
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        if (open == std::string_view::npos) {
            break;
        }
        const std::size_t close = pattern.find('}', open);
        if (close == std::string_view::npos) {
            break;
        }
        text.append(pattern.substr(at, open - at));
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        bool known = false;
        for (const auto& [key, value] : values) {
            if (key == name) {
                text.append(value);
                known = true;
                break;
            }
        }
        if (!known) {
            text.append(pattern.substr(open, close - open + 1));
        }
        at = close + 1;
    }
    text.append(pattern.substr(std::min(at, pattern.size())));
    return text;
}

std::string_view pluralForm(PluralRule rule, const PluralText& forms, std::int64_t count)
{
    const auto n = static_cast<std::uint64_t>(std::max<std::int64_t>(count, 0));
    const std::uint64_t lastDigit = n % 10;
    const std::uint64_t lastTwo = n % 100;
    const bool fewEnding = lastDigit >= 2 && lastDigit <= 4 && !(lastTwo >= 12 && lastTwo <= 14);
    switch (rule) {
    case PluralRule::invariant:
        return forms.many;
    case PluralRule::oneOnly:
        return n == 1 ? forms.one : forms.many;
    case PluralRule::zeroAndOne:
        return n <= 1 ? forms.one : forms.many;
    case PluralRule::russian:
        if (lastDigit == 1 && lastTwo != 11) {
            return forms.one;
        }
        return fewEnding ? forms.few : forms.many;
    case PluralRule::czech:
        if (n == 1) {
            return forms.one;
        }
        return n >= 2 && n <= 4 ? forms.few : forms.many;
    case PluralRule::polish:
        if (n == 1) {
            return forms.one;
        }
        return fewEnding ? forms.few : forms.many;
    }
    return forms.many;
}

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
        return fillIn(pluralForm(texts.plural, texts.failing, report.chatter), {{"n", count}, {"ms", shortest}});
    }
    if (report.presses == 0) {
        return std::string(texts.notPressed);
    }
    return fillIn(pluralForm(texts.plural, texts.noChatter, report.presses), {{"n", decimalText(report.presses)}});
}

} // namespace pelloro
