#include "harnox/platform/WallClock.h"

#include <gtest/gtest.h>

#include <set>

namespace harnox {
namespace {

TEST(WallClock, MillisecondsAreTheFloorOfMicroseconds)
{
    struct Case {
        std::int64_t micros;
        std::int64_t millis;
    };
    for (const Case& c : {Case{1'234'567, 1234}, Case{999, 0}, Case{1000, 1}, Case{0, 0}, Case{-1, -1},
                          Case{-1000, -1}, Case{-1001, -2}, Case{-999'999, -1000}}) {
        EXPECT_EQ(millisFromMicros(c.micros), c.millis) << c.micros;
    }
}

TEST(WallClock, SystemClockResolvesFinerThanAMillisecond)
{
    // A coarse clock (such as the 15.6 ms Windows tick) shows only a handful of
    // distinct readings over many quick calls, all of them whole milliseconds.
    const SystemWallClock clock;
    std::set<std::int64_t> readings;
    bool sawSubMillisecond = false;
    for (int i = 0; i < 200'000 && readings.size() < 50; ++i) {
        const std::int64_t now = clock.nowMicros();
        readings.insert(now);
        sawSubMillisecond = sawSubMillisecond || now % 1000 != 0;
    }
    EXPECT_GE(readings.size(), 50u);
    EXPECT_TRUE(sawSubMillisecond);
    // Some time after 2020 and before 2100.
    EXPECT_GT(clock.nowMicros(), 1'577'836'800'000'000LL);
    EXPECT_LT(clock.nowMicros(), 4'102'444'800'000'000LL);
}

} // namespace
} // namespace harnox
