#include "pelloro/logic/ClickStats.h"

#include "pelloro/logic/SaturatedArithmetic.h"


namespace pelloro {
namespace {

constexpr std::int64_t recentWindowMs = 2000;
constexpr std::int64_t rateWindowMs = 1000;

} // namespace

ClickStats::ClickStats() : _counts(ButtonCounts::zeroed()) {}

ClickStats ClickStats::record(const ClickEvent& event, std::int64_t thresholdMs) const
{
    const std::int64_t t = event.timeMs;
    ClickStats next;

    // Every entry is tested, not only a leading run, so the list stays right even
    // when the clock went back and the times are not ascending.
    next._recentMs.reserve(_recentMs.size() + 1);
    std::int64_t rate = 1; // the new press itself
    for (const std::int64_t earlier : _recentMs) {
        const std::int64_t age = saturatedDifference(t, earlier);
        if (age < recentWindowMs) {
            next._recentMs.push_back(earlier);
            if (age < rateWindowMs) {
                ++rate;
            }
        }
    }
    next._recentMs.push_back(t);

    // The newest press always stays in the list, so its last element is the
    // previous press however long ago that was.
    if (!_recentMs.empty()) {
        next._lastGapMs = saturatedDifference(t, _recentMs.back());
    }
    next._counts = _counts.incremented(event.button);
    next._peakCps = std::max(_peakCps, rate);
    next._isDouble = next._lastGapMs.has_value() && *next._lastGapMs <= thresholdMs;
    return next;
}

std::int64_t ClickStats::cpsAt(std::int64_t nowMs) const
{
    std::int64_t count = 0;
    for (const std::int64_t time : _recentMs) {
        if (saturatedDifference(nowMs, time) < rateWindowMs) {
            ++count;
        }
    }
    return count;
}

} // namespace pelloro
