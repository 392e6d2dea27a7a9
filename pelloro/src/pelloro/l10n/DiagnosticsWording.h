#pragma once

#include "pelloro/l10n/AppStringsTable.h"
#include "pelloro/l10n/FillIn.h"
#include "pelloro/input/LiveInput.h"
#include "pelloro/logic/SwitchDiagnostics.h"
#include "pelloro/logic/SwitchTiming.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pelloro {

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

/// What times the diagnostics' presses, in one line: the precise source's own
/// ("X11 raw events: time of arrival at Pelloro"), else the window system's.
std::string_view timingLine(const DiagnosticsTexts& texts, const SensorTexts& sensor, SwitchTiming timing,
                            const input::LiveSourceState& state);
/// The one sentence on why the window system times the presses although a
/// precise source was there to read (unplugged, failed, blind to Pelloro's
/// window); empty otherwise.
std::string_view timingProblem(const DiagnosticsTexts& texts, SwitchTiming timing);

} // namespace pelloro
