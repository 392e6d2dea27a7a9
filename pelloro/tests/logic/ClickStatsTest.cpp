/*
 * Checks the click statistics as a value that grows by one press at a time. pressAll folds a list
 * of stamps through record, and the tests then read the counts, the gap, the double-click verdict,
 * the recent presses and the rates from the last object. Two windows are pinned at their edges,
 * 1000 ms for the rate and 2000 ms for the recent list, and a press of exactly that age is outside
 * both. The later tests cover a long pause, a clock that goes back and stamps at the ends of the
 * 64-bit range.
 */
#include "pelloro/logic/ClickStats.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace pelloro {
namespace {

using Times = std::vector<std::int64_t>;

ClickStats pressAll(std::initializer_list<std::int64_t> times, std::int64_t thresholdMs = 500,
                    ClickButton button = ClickButton::left)
{
    ClickStats stats;
    for (const std::int64_t time : times) {
        // record leaves its object as it was and returns the successor, so without this assignment
        // each press would be lost and the result would stay empty.
        stats = stats.record(ClickEvent{button, time}, thresholdMs);
    }
    return stats;
}

TEST(ClickStats, EmptyStatisticsHaveNothing)
{
    const ClickStats empty;
    EXPECT_EQ(empty.countOf(ClickButton::left) + empty.countOf(ClickButton::right) + empty.countOf(ClickButton::middle), 0);
    EXPECT_EQ(empty.total(), 0);
    EXPECT_EQ(empty.cpsAt(0), 0);
    EXPECT_EQ(empty.cpsAt(123'456), 0);
    EXPECT_EQ(empty.peakCps(), 0);
    EXPECT_FALSE(empty.lastGapMs());
    EXPECT_FALSE(empty.isDouble());
    const auto entries = empty.counts().entries();
    // An ASSERT, because the indexing below would read past the end of a shorter list.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].button, ClickButton::left);
    EXPECT_EQ(entries[1].button, ClickButton::right);
    EXPECT_EQ(entries[2].button, ClickButton::middle);
}

TEST(ClickStats, FirstAndSecondPress)
{
    const ClickStats first = ClickStats().record(ClickEvent{ClickButton::left, 10'000}, 500);
    EXPECT_EQ(first.countOf(ClickButton::left), 1);
    EXPECT_EQ(first.countOf(ClickButton::right), 0);
    EXPECT_EQ(first.countOf(ClickButton::middle), 0);
    EXPECT_EQ(first.recentMs(), Times{10'000});
    EXPECT_EQ(first.peakCps(), 1);
    EXPECT_FALSE(first.lastGapMs());
    EXPECT_FALSE(first.isDouble());

    const ClickStats second = first.record(ClickEvent{ClickButton::right, 10'120}, 500);
    EXPECT_EQ(second.lastGapMs(), 120);
    EXPECT_TRUE(second.isDouble()) << "buttons play no part in the double-click verdict";
    EXPECT_EQ(second.peakCps(), 2);
    EXPECT_EQ(second.total(), 2);

    // The value it was derived from is untouched.
    EXPECT_EQ(first.recentMs(), Times{10'000});
    EXPECT_EQ(first.total(), 1);
    EXPECT_FALSE(first.lastGapMs());
}

TEST(ClickStats, DoubleClickVerdictAgainstTheThreshold)
{
    struct Case {
        const char* name;
        std::int64_t gap;
        std::int64_t threshold;
        bool isDouble;
    };
    // The threshold is inclusive: a gap of 500 against 500 is a double click, 501 is not. A
    // negative gap is below any of these thresholds, so -50 passes even against 0.
    for (const Case& c : {
             Case{"gap equal to the threshold", 500, 500, true},
             Case{"one millisecond longer", 501, 500, false},
             Case{"same millisecond", 0, 250, true},
             Case{"clock set back", -50, 0, true},
             Case{"long pause", 5000, 900, false},
         }) {
        SCOPED_TRACE(c.name);
        const ClickStats stats = pressAll({100'000, 100'000 + c.gap}, c.threshold);
        EXPECT_EQ(stats.lastGapMs(), c.gap);
        EXPECT_EQ(stats.isDouble(), c.isDouble);
    }
}

TEST(ClickStats, WindowsAreStrict)
{
    struct Case {
        const char* name;
        std::initializer_list<std::int64_t> presses;
        Times recent;
        std::int64_t peak;
    };
    // At 1000 the press at 0 is just too old for the rate, so the peak stays at the 2 reached at
    // 500; at 999 all three count. A press 1999 ms old is still listed but no longer rated, hence
    // a peak of 1 with two entries.
    for (const Case& c : {
             Case{"a press exactly 1000 ms old is not counted", {0, 500, 1000}, {0, 500, 1000}, 2},
             Case{"a press 999 ms old is counted", {0, 500, 999}, {0, 500, 999}, 3},
             Case{"a press exactly 2000 ms old is dropped", {0, 2000}, {2000}, 1},
             Case{"a press 1999 ms old stays", {0, 1999}, {0, 1999}, 1},
         }) {
        SCOPED_TRACE(c.name);
        const ClickStats stats = pressAll(c.presses);
        EXPECT_EQ(stats.recentMs(), c.recent);
        EXPECT_EQ(stats.peakCps(), c.peak);
    }
}

TEST(ClickStats, LongPauseKeepsTheGapAndThePeak)
{
    const ClickStats burst = pressAll({0, 100, 200});
    const ClickStats after = burst.record(ClickEvent{ClickButton::middle, 5200}, 500);
    EXPECT_EQ(after.recentMs(), Times{5200});
    // Measured from the press at 200 (5200 - 200), although that press has left the recent list by
    // now.
    EXPECT_EQ(after.lastGapMs(), 5000);
    EXPECT_FALSE(after.isDouble());
    EXPECT_EQ(after.cpsAt(5200), 1);
    EXPECT_EQ(after.peakCps(), 3);
    EXPECT_EQ(after.countOf(ClickButton::middle), 1);
}

TEST(ClickStats, RateFallsBackAfterThePressesStop)
{
    const ClickStats stats = pressAll({0, 300, 600});
    struct Case {
        std::int64_t now;
        std::int64_t cps;
    };
    // A press leaves the rate 1000 ms after its stamp: at 1100 the one at 0 is gone, at 1400 the
    // one at 300 too, and the one at 600 lasts until 1599.
    for (const Case& c : {Case{600, 3}, Case{900, 3}, Case{1100, 2}, Case{1400, 1}, Case{1599, 1}, Case{1600, 0}}) {
        EXPECT_EQ(stats.cpsAt(c.now), c.cps) << "at " << c.now;
    }
    EXPECT_EQ(stats.peakCps(), 3);
}

TEST(ClickStats, EntriesWithLaterStampsStayAndCountWhenTheClockGoesBack)
{
    const ClickStats stats = pressAll({10'000, 10'400, 10'350});
    EXPECT_EQ(stats.recentMs(), (Times{10'000, 10'400, 10'350}));
    EXPECT_EQ(stats.lastGapMs(), -50);
    EXPECT_EQ(stats.peakCps(), 3);

    // An older entry far in the "future" is kept (negative age) while an entry
    // 2000 ms behind the new press is dropped, wherever it sits in the list.
    const ClickStats jumped = pressAll({50'000, 10'000, 12'000});
    // At 12 000 the entry at 10 000 is 2000 ms old and goes, while 50 000 has an age of -38 000
    // and stays. The list is not sorted by time, so trimming can't stop at the first entry it
    // keeps.
    EXPECT_EQ(jumped.recentMs(), (Times{50'000, 12'000}));
}

TEST(ClickStats, ExtremeTimesDoNotOverflow)
{
    const auto min = std::numeric_limits<std::int64_t>::min();
    const auto max = std::numeric_limits<std::int64_t>::max();
    const ClickStats stats = pressAll({min, max, min});
    EXPECT_EQ(stats.total(), 3);
    // The true difference min - max doesn't fit in 64 bits; the gap is held at the lowest value
    // instead of wrapping round.
    EXPECT_EQ(stats.lastGapMs(), min);
    EXPECT_TRUE(stats.isDouble());
    // Only the press at max counts. The age of a press at min, computed with wrap-around, would
    // come out as -1 and be counted as well.
    EXPECT_EQ(stats.cpsAt(max), 1);
}

} // namespace
} // namespace pelloro
