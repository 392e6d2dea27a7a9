#pragma once

#include "pelloro/sensor/SensorFigures.h"

#include <nlohmann/json.hpp>

#include <span>

namespace pelloro::recording {

/// One device's figures as JSON, with fixed English keys in this order:
///   device              the device's index
///   name                its name
///   reports             reports with relative motion
///   intervals           intervals inside bursts of motion (what the figures rest on)
///   rate_hz             measured rate of the whole run (0.01 Hz), or null
///   latest_burst_rate_hz  measured rate of the latest burst of motion, or null
///   nominal_hz          the USB rate within ±5 %, or null
///   median_interval_ms  (0.001 ms), or null
///   jitter_ms           median absolute deviation of the intervals, or null
///   jitter_spread_ms    99th less 1st percentile of the intervals, or null
///   missed, bunched     counts
///   guidance            why the figures cannot be trusted yet: a list of
///                       "too_few_reports", "move_faster", "background",
///                       "absolute_only" (empty when nothing stands in the way)
///   histogram           {"bin_us": width of a bin, "counts": [...]}
nlohmann::ordered_json deviceFiguresJson(const sensor::DeviceFigures& figures);

/// The "devices" list: every device's figures, in the order given.
nlohmann::ordered_json devicesJson(std::span<const sensor::DeviceFigures> devices);

} // namespace pelloro::recording
