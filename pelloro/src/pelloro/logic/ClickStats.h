#pragma once

#include "pelloro/logic/ButtonCounts.h"
#include "pelloro/logic/ClickButton.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace pelloro {

/// The statistics of one test run. Immutable: `record` returns a new value and
/// leaves this one as it was.
///
/// Windows and comparisons (T is the time of the newest press):
///   - `recentMs` keeps the presses with T - t < 2000;
///   - the rate at a press counts the presses with T - t < 1000, itself included;
///   - `cpsAt(N)` counts the presses with N - t < 1000;
///   - a gap counts as a double click when gap <= threshold.
/// Differences may be negative when the wall clock was set back; they are taken as
/// they are.
class ClickStats {
public:
    /// The empty statistics every test run starts with.
    ClickStats();

    /// Folds a new press into the statistics, judged against `thresholdMs`.
    ClickStats record(const ClickEvent& event, std::int64_t thresholdMs) const;

    /// The count of `button`; 0 when it has none.
    std::int64_t countOf(ClickButton button) const { return _counts.countOf(button); }
    /// The number of all presses.
    std::int64_t total() const { return _counts.total(); }
    /// The presses that lie less than 1000 ms before `nowMs`.
    std::int64_t cpsAt(std::int64_t nowMs) const;

    const ButtonCounts& counts() const { return _counts; }
    /// Times of the presses less than 2000 ms before the newest, in press order.
    const std::vector<std::int64_t>& recentMs() const { return _recentMs; }
    /// The highest per-press rate of the run.
    std::int64_t peakCps() const { return _peakCps; }
    /// The gap between the newest press and the one before; absent before the second.
    std::optional<std::int64_t> lastGapMs() const { return _lastGapMs; }
    /// Whether the newest gap was within the threshold in force when it was recorded.
    bool isDouble() const { return _isDouble; }

    friend bool operator==(const ClickStats&, const ClickStats&) = default;

private:
    ButtonCounts _counts;
    std::vector<std::int64_t> _recentMs;
    std::int64_t _peakCps = 0;
    std::optional<std::int64_t> _lastGapMs;
    bool _isDouble = false;
};

} // namespace pelloro
