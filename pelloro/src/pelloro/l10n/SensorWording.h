#pragma once

#include "pelloro/input/LiveInput.h"
#include "pelloro/l10n/AppStrings.h"
#include "pelloro/sensor/CpiMeasurement.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelloro {

/// Which source Pelloro reads and what its times mean, or, without one, that
/// there is none ("X11 raw events: time of arrival at Pelloro").
std::string_view sourceLine(const SensorTexts& texts, const input::LiveSourceState& state);
/// The same for a recording shown instead: "Recording mouse.txt: the times stored in the file".
std::string recordingLine(const SensorTexts& texts, std::string_view fileName);
/// The one sentence on what keeps the source from reading (unplugged, no
/// permission, a failure); empty while it reads, and when the source line says it.
std::string_view problemLine(const SensorTexts& texts, const input::LiveSourceState& state);

/// A rate rounded to `decimals` places, with the language's decimal separator
/// and unit: "1000 Hz", "999,8 Hz", "1000Hz" (Korean).
std::string hertzText(const AppStrings& strings, double hz, int decimals = 0);
/// An interval in milliseconds to the microsecond: "1.000 ms", "0,125 ms".
std::string intervalText(const AppStrings& strings, double ms);
/// The sentences for the analysis' guidance bits, the weightiest first.
std::vector<std::string_view> guidanceSentences(const SensorTexts& texts, std::uint8_t guidance);

/// "10 cm", "4 in", "4 дюйма".
std::string distanceText(const SensorTexts& texts, sensor::CpiDistance distance);
/// Counts per inch, rounded: "800 CPI".
std::string cpiText(const SensorTexts& texts, double cpi);
/// "795–805 CPI".
std::string cpiRangeText(const SensorTexts& texts, double low, double high);

} // namespace pelloro
