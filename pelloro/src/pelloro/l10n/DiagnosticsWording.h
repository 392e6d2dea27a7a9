#pragma once

#include "pelloro/l10n/DiagnosticsTexts.h"
#include "pelloro/logic/SwitchDiagnostics.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace pelloro {

/// `pattern` with each "{name}" replaced by its value; unknown places stay.
///   fillIn("{n} of {m}", {{"n", "1"}, {"m", "2"}}) == "1 of 2"
std::string fillIn(std::string_view pattern, std::initializer_list<std::pair<std::string_view, std::string_view>> values);

/// The form of `forms` that `rule` asks for after `count`.
std::string_view pluralForm(PluralRule rule, const PluralText& forms, std::int64_t count);

/// Microseconds as milliseconds with one decimal, rounded half away from zero,
/// with the language's decimal separator and without the unit:
///   4'249 µs -> "4.2" (English), "4,2" (German); -50 µs -> "-0.1"
std::string millisDigits(const DiagnosticsTexts& texts, std::int64_t micros);
/// The same with the language's unit: "4.2 ms", "4,2 мс", "4.2밀리초".
std::string millisText(const DiagnosticsTexts& texts, std::int64_t micros);
/// Microseconds as seconds with four decimals and the unit: "12.3456 s".
std::string secondsText(const DiagnosticsTexts& texts, std::int64_t micros);

/// The plain-words verdict on one button: not pressed yet, no chatter in so many
/// presses, or so many bounces with the shortest one and the warning.
std::string buttonVerdict(const DiagnosticsTexts& texts, const ButtonReport& report);

} // namespace pelloro
