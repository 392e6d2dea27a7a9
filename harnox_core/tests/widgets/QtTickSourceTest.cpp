#include "harnox/platform/widgets/QtTickSource.h"

#include <gtest/gtest.h>

#include <QTest>

namespace harnox {
namespace {

using namespace std::chrono_literals;

// The real clock itself: its callbacks come from Qt's event loop, so this is the
// one test that lets real time pass (a few milliseconds).
TEST(QtTickSourceTest, RunsCallbacksFromTheEventLoopAndStopsWhenTold)
{
    QtTickSource ticks;
    const TickSource::Duration started = ticks.now();
    int once = 0;
    int frames = 0;
    Ticker flash = ticks.after(2ms, [&] { ++once; });
    Ticker animation;
    animation = ticks.every(1ms, [&] {
        if (++frames == 3) {
            animation.stop(); // its own timer, while Qt delivers its timeout
        }
    });
    EXPECT_EQ(once + frames, 0); // never inside the call that starts them
    EXPECT_TRUE(QTest::qWaitFor([&] { return once == 1 && frames == 3; }, 5000));
    EXPECT_FALSE(flash.isActive());
    EXPECT_FALSE(animation.isActive());
    EXPECT_GE(ticks.now() - started, 2ms);

    bool ran = false;
    Ticker dropped = ticks.after(1ms, [&] { ran = true; });
    dropped.stop();
    Ticker marker = ticks.after(5ms, [] {});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !marker.isActive(); }, 5000));
    EXPECT_FALSE(ran);
    EXPECT_EQ(frames, 3);
}

} // namespace
} // namespace harnox
