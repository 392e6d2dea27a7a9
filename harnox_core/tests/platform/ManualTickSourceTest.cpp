/*
 * Checks the hand-driven clock that tests use in place of real time: advance moves it forward and
 * runs the callbacks that fall due on the way. The tests cover the order of callbacks and the time
 * each one sees, changes to tickers from inside callbacks, and the lifetimes of tickers and
 * source.
 */
#include "support/ManualTickSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace harnox {
namespace {

using namespace std::chrono_literals;
using testing::ManualTickSource;

TEST(ManualTickSourceTest, RunsWhatFallsDueInTimeOrderAtItsOwnTime)
{
    ManualTickSource ticks;
    std::vector<std::string> log;
    const auto note = [&](const char* name) {
        // The time is read when the callback runs, so the log shows whether the clock stood at the
        // due time or already at the end of the step.
        return [&log, &ticks, name] { log.push_back(std::string(name) + "@" + std::to_string(ticks.now().count())); };
    };
    Ticker frames = ticks.every(16ms, note("frame"));
    Ticker flash = ticks.after(40ms, note("flash"));
    Ticker same = ticks.after(32ms, note("same")); // due with the second frame, started later

    ticks.advance(15ms);
    EXPECT_TRUE(log.empty());
    // One step from 15 to 50 ms passes three frames, at 16, 32 and 48. At 32 the tie goes to the
    // ticker started first.
    ticks.advance(35ms);
    EXPECT_EQ(log, (std::vector<std::string>{"frame@16", "frame@32", "same@32", "flash@40", "frame@48"}));
    EXPECT_EQ(ticks.now(), 50ms);
    EXPECT_TRUE(frames.isActive());
    EXPECT_FALSE(flash.isActive());
    EXPECT_EQ(ticks.waiting(), 1u);

    // Time never goes back; a zero interval cannot stall a step.
    ticks.advance(-5ms);
    EXPECT_EQ(ticks.now(), 50ms);
    int fast = 0;
    Ticker zero = ticks.every(0ms, [&] { ++fast; });
    frames.stop();
    ticks.advance(10ms);
    // The zero interval ran once per millisecond: a step of 10 ms gives 10 calls.
    EXPECT_EQ(fast, 10);
}

TEST(ManualTickSourceTest, CallbacksCanEndAndStartTickersOnTheWay)
{
    ManualTickSource ticks;
    int frames = 0;
    Ticker animation;
    animation = ticks.every(10ms, [&] {
        if (++frames == 3) {
            animation.stop(); // its own ticker, from inside
        }
    });
    std::vector<long long> restarts;
    Ticker chain;
    std::function<void()> restart = [&] {
        restarts.push_back(ticks.now().count());
        if (restarts.size() < 3) {
            // Counted from the time of the running callback, not from the end of the step, so a
            // single advance of 100 ms yields 7, 14 and 21.
            chain = ticks.after(7ms, restart);
        }
    };
    chain = ticks.after(7ms, restart);

    ticks.advance(100ms);
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(animation.isActive());
    EXPECT_EQ(restarts, (std::vector<long long>{7, 14, 21}));
    EXPECT_EQ(ticks.waiting(), 0u);

    // A ticker dropped before its time never runs.
    bool ran = false;
    ticks.after(1ms, [&] { ran = true; }).stop();
    { Ticker dropped = ticks.after(1ms, [&] { ran = true; }); }
    ticks.advance(5ms);
    EXPECT_FALSE(ran);
}

TEST(ManualTickSourceTest, ATickerMayOutliveItsSource)
{
    Ticker left;
    {
        ManualTickSource ticks;
        left = ticks.every(5ms, [] {});
        EXPECT_TRUE(left.isActive());
    }
    // With its source gone the ticker reports itself inactive, and a late stop must still be
    // possible.
    EXPECT_FALSE(left.isActive());
    left.stop();
}

} // namespace
} // namespace harnox
