/*
 * Builds the JSON form of device figures: each device becomes an object, and the list keeps the
 * order of its input. The ordered JSON type keeps keys as they are inserted, so the order of the
 * entries below is the order in the output. Figures that are absent become null, so each key is
 * present for every device.
 */
#include "pelloro/recording/FiguresJson.h"

#include <cmath>
#include <optional>
#include <utility>

namespace pelloro::recording {
namespace {

using Json = nlohmann::ordered_json;

/// `value` rounded to `decimals` places, or null.
Json rounded(const std::optional<double>& value, int decimals)
{
    // Infinity and NaN have no JSON form, so they become null like an absent figure.
    if (!value || !std::isfinite(*value)) {
        return nullptr;
    }
    // With 2 decimals, 999.876 becomes 99987.6, rounds to 99988 and ends as 999.88.
    const double scale = std::pow(10.0, decimals);
    return std::round(*value * scale) / scale;
}

Json guidanceJson(std::uint8_t bits)
{
    constexpr std::pair<std::uint8_t, const char*> names[] = {
        {sensor::guidance::tooFewReports, "too_few_reports"},
        {sensor::guidance::moveFaster, "move_faster"},
        {sensor::guidance::background, "background"},
        {sensor::guidance::absoluteOnly, "absolute_only"},
    };
    // Made an array explicitly: a default value would be written as null, not as an empty list,
    // when no bit is set.
    Json list = Json::array();
    for (const auto& [bit, name] : names) {
        if ((bits & bit) != 0) {
            list.push_back(name);
        }
    }
    return list;
}

} // namespace

Json deviceFiguresJson(const sensor::DeviceFigures& figures)
{
    return Json{
        {"device", figures.device},
        {"name", figures.name},
        {"reports", figures.reports},
        {"intervals", figures.intervals},
        {"rate_hz", rounded(figures.rateHz, 2)},
        {"latest_burst_rate_hz", rounded(figures.latestBurstRateHz, 2)},
        {"nominal_hz", figures.nominalHz ? Json(*figures.nominalHz) : Json(nullptr)},
        {"median_interval_ms", rounded(figures.medianIntervalMs, 3)},
        {"jitter_ms", rounded(figures.jitterMadMs, 3)},
        {"jitter_spread_ms", rounded(figures.jitterSpreadMs, 3)},
        {"missed", figures.missed},
        {"bunched", figures.bunched},
        {"guidance", guidanceJson(figures.guidance)},
        {"histogram", {{"bin_us", figures.histogram.binMicros}, {"counts", figures.histogram.counts}}},
    };
}

Json devicesJson(std::span<const sensor::DeviceFigures> devices)
{
    Json list = Json::array();
    for (const sensor::DeviceFigures& figures : devices) {
        list.push_back(deviceFiguresJson(figures));
    }
    return list;
}

} // namespace pelloro::recording
