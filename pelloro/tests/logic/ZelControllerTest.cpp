/*
 * Drives a click controller through a provider container with in-memory settings and a fake clock,
 * then checks the state it publishes and the setting it writes. A test fills the settings first,
 * calls start(), and only then reaches the controller or the state, because both go through the
 * container that start() creates. The clock is moved by hand between presses, so the gaps are
 * exact.
 */
#include "pelloro/logic/ZelProvider.h"
#include "harnox/platform/WallClock.h"
#include "harnox/services/MemorySettingsService.h"
#include "support/FakeWallClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace pelloro {
namespace {

using harnox::MemorySettingsService;
using harnox::testing::FakeWallClock;

struct Harness {
    // The harness keeps its own pointers to both fakes, so a test can move the clock or look into
    // the settings after the container has them.
    std::shared_ptr<MemorySettingsService> settings = std::make_shared<MemorySettingsService>();
    std::shared_ptr<FakeWallClock> clock = std::make_shared<FakeWallClock>(1'700'000'000'000'000);
    std::unique_ptr<harnox::state::ProviderContainer> container;

    harnox::state::ProviderContainer& start()
    {
        container = std::make_unique<harnox::state::ProviderContainer>(std::vector<harnox::state::Override>{
            harnox::settingsServiceProvider.overrideWithValue(settings),
            harnox::wallClockProvider.overrideWithValue(clock),
        });
        return *container;
    }
    ZelController& controller() { return container->notifier(zelProvider); }
    ZelState state() { return container->read(zelProvider); }
};

TEST(ZelController, FirstStateTakesTheStoredThresholdUnclamped)
{
    struct Case {
        const char* name;
        // Runs before start(), so the first state is built from what it stored.
        void (*store)(MemorySettingsService&);
        std::int64_t threshold;
    };
    for (const Case& c : {
             // Text is not converted to a number: "300" gives the default of 500, as if nothing
             // were stored. The 120 stays as it is, although setThreshold would raise it to 250.
             Case{"nothing stored", [](MemorySettingsService&) {}, 500},
             Case{"in range", [](MemorySettingsService& s) { s.setInt("zel.threshold", 650); }, 650},
             Case{"below the range", [](MemorySettingsService& s) { s.setInt("zel.threshold", 120); }, 120},
             Case{"stored as text", [](MemorySettingsService& s) { s.setString("zel.threshold", "300"); }, 500},
         }) {
        SCOPED_TRACE(c.name);
        Harness harness;
        c.store(*harness.settings);
        harness.start();
        EXPECT_EQ(harness.state().thresholdMs, c.threshold);
        EXPECT_EQ(harness.state().stats, ClickStats());
    }
}

TEST(ZelController, RecordStampsPressesWithTheWallClock)
{
    Harness harness;
    harness.start();
    int published = 0;
    auto subscription = harness.container->listen(zelProvider, [&] { ++published; });

    harness.clock->setMicros(1'000'000'999); // 1000000.999 ms is stamped 1000000
    harness.controller().record(ClickButton::left);
    harness.clock->setMicros(1'000'120'000);
    harness.controller().record(ClickButton::right);

    const ZelState state = harness.state();
    // One notification for each press; listening by itself adds none.
    EXPECT_EQ(published, 2);
    EXPECT_EQ(state.stats.recentMs(), (std::vector<std::int64_t>{1'000'000, 1'000'120}));
    EXPECT_EQ(state.stats.lastGapMs(), 120);
    EXPECT_TRUE(state.stats.isDouble());
    EXPECT_EQ(state.stats.countOf(ClickButton::right), 1);
}

TEST(ZelController, SetThresholdClampsPublishesAndWrites)
{
    struct Case {
        std::int64_t asked;
        std::int64_t kept;
    };
    // The range is 250 to 900 with both ends included, so 100 becomes 250 and 1000 becomes 900.
    for (const Case& c : {Case{100, 250}, Case{1000, 900}, Case{650, 650}, Case{250, 250}, Case{900, 900}}) {
        Harness harness;
        harness.start();
        // get() waits for the write, so the setting can be read back below.
        harness.controller().setThreshold(c.asked).get();
        EXPECT_EQ(harness.state().thresholdMs, c.kept) << c.asked;
        EXPECT_EQ(harness.settings->getInt("zel.threshold"), c.kept) << c.asked;
    }
}

TEST(ZelController, NewThresholdAppliesFromTheNextPress)
{
    Harness harness;
    harness.start();
    harness.controller().record(ClickButton::left);
    harness.clock->advanceMillis(400);
    harness.controller().record(ClickButton::left);
    ASSERT_TRUE(harness.state().stats.isDouble());

    // A gap of 400 ms is a double click under the default of 500 but not under 300. Changing the
    // threshold does not judge the latest press again.
    harness.controller().setThreshold(300);
    EXPECT_TRUE(harness.state().stats.isDouble()) << "the verdict of the latest press stays";

    harness.clock->advanceMillis(400);
    harness.controller().record(ClickButton::left);
    EXPECT_FALSE(harness.state().stats.isDouble());
}

TEST(ZelController, ResetEmptiesTheRunButKeepsTheThresholdAndWritesNothing)
{
    Harness harness;
    harness.settings->setInt("zel.threshold", 700);
    harness.start();
    harness.controller().record(ClickButton::left);
    harness.controller().record(ClickButton::middle);

    harness.controller().reset();

    EXPECT_EQ(harness.state().stats, ClickStats());
    // 700 differs from the default, so a reset that fell back to 500 or stored it would show here.
    EXPECT_EQ(harness.state().thresholdMs, 700);
    EXPECT_EQ(harness.settings->getInt("zel.threshold"), 700);
}

} // namespace
} // namespace pelloro
