/*
 * Checks how raw mouse reports become switch diagnostics, and which time source is chosen for
 * them. The fixture's feed takes a source kind, a clock offset and device names, then receives
 * reports together with a flag for whether the pointer was over the press area. It writes into
 * runs, one per mouse beside the window system's own, and the tests read the results there. A
 * restart begins a new source whose device numbers mean something else, so mice are matched to
 * their runs by name. The last test needs no feed and maps the state of a source to a timing
 * verdict.
 */
#include "pelloro/logic/PreciseSwitchFeed.h"
#include "pelloro/logic/SwitchDiagnosticsRuns.h"
#include "pelloro/logic/SwitchTiming.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelloro {
namespace {

using input::RawReport;
namespace bit = input::buttonBit;

// Added to the source's own stamps to reach the app's clock: a report at 5'000'000 is logged at
// offset + 5'000'000.
constexpr std::int64_t offset = 1'700'000'000'000'000;

class PreciseSwitchFeedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // restart comes first, since the devices added next belong to the source it begins. One
        // table test calls SetUp again to get the same start for each case.
        feed.restart(input::SourceKind::kernelEvents, offset);
        feed.addDevices(std::vector<input::DeviceInfo>{{3, "USB Optical Mouse"}, {7, "Touchpad"}});
    }

    RawReport press(std::int64_t t, std::uint8_t buttons, input::DeviceIndex device = 3)
    {
        return {.timeMicros = t, .device = device, .pressed = buttons};
    }
    RawReport release(std::int64_t t, std::uint8_t buttons, input::DeviceIndex device = 3)
    {
        return {.timeMicros = t, .device = device, .released = buttons};
    }
    // Sends one report per call; `over` says whether the pointer was over the press area at that
    // moment.
    void add(const RawReport& report, bool over) { feed.add(std::vector<RawReport>{report}, over); }

    /// The first mouse's run (the window system's while it has none).
    const SwitchDiagnostics& mouse() const
    {
        // Starts at 1 because run 0 belongs to the window system. The ordinal tells apart mice of
        // the same name, and 0 is the first of them.
        for (SwitchRunId run = 1; run < runs.size(); ++run) {
            if (runs.name(run) == "USB Optical Mouse" && runs.ordinal(run) == 0) {
                return runs.run(run);
            }
        }
        return runs.run(SwitchDiagnosticsRuns::windowEvents);
    }

    // Must stay declared before feed: members are initialised in this order, and feed is built on
    // runs and writes to it.
    SwitchDiagnosticsRuns runs;
    PreciseSwitchFeed feed{runs};
};

TEST_F(PreciseSwitchFeedTest, ABounceIsCaughtToTheMicrosecondOnTheAppsClock)
{
    add(press(5'000'000, bit::left), true);
    add(release(5'081'000, bit::left), true);
    add(press(5'084'217, bit::left), true); // 3.217 ms after the release
    add(release(5'160'000, bit::left), true);

    const ButtonReport left = mouse().button(SwitchButton::left);
    EXPECT_EQ(left.presses, 2);
    EXPECT_EQ(left.chatter, 1);
    // 5'084'217 - 5'081'000. The hold checked next is the second one, 5'160'000 - 5'084'217 =
    // 75'783, which is shorter than the first of 81'000.
    EXPECT_EQ(left.shortestBounceMicros, 3'217);
    EXPECT_EQ(left.shortestHoldMicros, 75'783);
    EXPECT_EQ(mouse().log().oldest(0).timeMicros, offset + 5'000'000) << "one offset onto the app's clock";
    EXPECT_EQ(runs.run(SwitchDiagnosticsRuns::windowEvents).log().size(), 0u);
}

TEST_F(PreciseSwitchFeedTest, PressesCountOverThePressAreaAndTheReleasesOfThoseOnly)
{
    struct Case {
        const char* name;
        std::vector<std::pair<RawReport, bool>> reports; // with: over the press area
        std::int64_t presses;
        std::int64_t releases;
        std::int64_t chatter = 0;
    };
    // The press decides: a release counts if its press did, wherever the pointer is by then. A
    // report with the same button both pressed and released is read by the state before it. If the
    // button was up, it is a click; if it was held, it is a release and a new press at the same
    // instant, so the gap is 0 and the press is chatter.
    const Case cases[] = {
        {"over the area", {{press(1'000, bit::left), true}, {release(90'000, bit::left), true}}, 1, 1},
        {"on a control or in another window", {{press(1'000, bit::left), false}, {release(90'000, bit::left), false}},
         0, 0},
        {"dragged out of the area before the release",
         {{press(1'000, bit::left), true}, {release(90'000, bit::left), false}}, 1, 1},
        {"pressed outside, released over the area",
         {{press(1'000, bit::left), false}, {release(90'000, bit::left), true}}, 0, 0},
        {"a click inside one report", {{{.timeMicros = 1'000, .device = 3, .pressed = bit::right,
                                         .released = bit::right}, true}}, 1, 1},
        {"a bounce inside one report while held",
         {{press(1'000, bit::right), true},
          {{.timeMicros = 60'000, .device = 3, .pressed = bit::right, .released = bit::right}, true},
          {release(90'000, bit::right), true}},
         2, 2, 1}, // released and pressed again at 60 ms
        {"a device the source never named", {{press(1'000, bit::left, 9), true}, {release(2'000, bit::left, 9), true}},
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigned in place, so that feed goes on writing to the same object. SetUp then restarts
        // feed, or a button still held from the last case would reach into this one.
        runs = SwitchDiagnosticsRuns();
        SetUp();
        for (const auto& [report, over] : c.reports) {
            add(report, over);
        }
        std::int64_t presses = 0;
        std::int64_t releases = 0;
        // Sums over every run, the window system's included, and over all buttons, so an event
        // booked in the wrong place can't go unnoticed.
        for (SwitchRunId run = 0; run < runs.size(); ++run) {
            for (const SwitchButton button : allSwitchButtons) {
                presses += runs.run(run).button(button).presses;
                releases += runs.run(run).button(button).releases;
            }
        }
        EXPECT_EQ(presses, c.presses);
        EXPECT_EQ(releases, c.releases);
        EXPECT_EQ(mouse().button(SwitchButton::right).chatter, c.chatter);
    }
}

TEST_F(PreciseSwitchFeedTest, NotchesCountOverTheAreaWithinABound)
{
    // The sign gives the direction: wheel 2 is two notches up, hwheel -1 one to the left. The
    // second report is off the area and adds nothing, and the third is cut down to the bound, so
    // `down` equals the bound exactly.
    add({.timeMicros = 1'000, .device = 3, .wheel = 2, .hwheel = -1}, true);
    add({.timeMicros = 2'000, .device = 3, .wheel = -3}, false);
    add({.timeMicros = 3'000, .device = 3, .wheel = -30'000}, true);
    const WheelReport wheel = mouse().wheel();
    EXPECT_EQ(wheel.up, 2);
    EXPECT_EQ(wheel.left, 1);
    EXPECT_EQ(wheel.down, PreciseSwitchFeed::maxNotchesPerReport);
}

TEST_F(PreciseSwitchFeedTest, EachMouseHasARunFoundAgainByNameWhenTheSourceStartsAfresh)
{
    add(press(1'000, bit::left, 7), true);
    add(press(2'000, bit::left, 3), true);
    // The window system's run and two mice. The touchpad pressed first and so has run 1, although
    // it was added second.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs.name(runs.shown()), "USB Optical Mouse") << "the latest to record is shown";
    runs.pick(1);
    EXPECT_EQ(runs.name(runs.shown()), "Touchpad");

    // A new source numbers its devices anew; a second mouse of the same name gets a run of its own.
    feed.restart(input::SourceKind::x11Raw, offset);
    feed.addDevices(std::vector<input::DeviceInfo>{{0, "USB Optical Mouse"}, {1, "USB Optical Mouse"}});
    add(release(3'000, bit::left, 0), true);
    // Restarting forgets which buttons are held, so this release has no counted press to belong
    // to.
    EXPECT_EQ(mouse().button(SwitchButton::left).releases, 0) << "its press came under the former source";
    add(press(4'000, bit::left, 0), true);
    add(press(5'000, bit::left, 1), true);
    // The press at 2'000 under the old source and the one at 4'000 under the new one share a run,
    // because the name is the same though the device number went from 3 to 0.
    EXPECT_EQ(mouse().button(SwitchButton::left).presses, 2);
    EXPECT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs.ordinal(3), 1u);
    // Run 2 is the first mouse's; taking it up again also moves it to the new source's kind.
    EXPECT_EQ(runs.timedBy(2), input::SourceKind::x11Raw);
    EXPECT_EQ(runs.name(runs.shown()), "Touchpad") << "the pick stays";
    runs.followLatest();
    // The second mouse pressed last, at 5'000, so dropping the pick shows its run.
    EXPECT_EQ(runs.shown(), 3u);

    // However many mice a source names, the runs stay bounded.
    std::vector<input::DeviceInfo> many;
    for (input::DeviceIndex i = 0; i < 40; ++i) {
        many.push_back({i, "Mouse " + std::to_string(i)});
    }
    feed.restart(input::SourceKind::x11Raw, offset);
    feed.addDevices(many);
    for (input::DeviceIndex i = 0; i < 40; ++i) {
        add(press(6'000 + i, bit::left, i), true);
    }
    // One more than the bound on devices, for the window system's run, though 40 names were
    // offered.
    EXPECT_EQ(runs.size(), SwitchDiagnosticsRuns::maxDeviceRuns + 1);
}

TEST(SwitchTiming, ThePreciseSourceTimesPressesOnlyWhileItReadsAndSeesPellorosWindow)
{
    using input::SourceProblem;
    struct Case {
        bool running;
        SourceProblem problem;
        bool seesWindow;
        SwitchTiming timing;
    };
    // Precise timing needs a running source, no problem and a visible window, all at once. A
    // source that doesn't run is reported as failed only for `failed`; the other problems, and
    // none at all, count as having no source.
    for (const Case& c : {
             Case{true, SourceProblem::none, true, SwitchTiming::precise},
             Case{true, SourceProblem::none, false, SwitchTiming::sourceBlind},
             Case{true, SourceProblem::deviceGone, true, SwitchTiming::sourceUnplugged},
             Case{true, SourceProblem::noDevice, true, SwitchTiming::noSource},
             Case{false, SourceProblem::failed, true, SwitchTiming::sourceFailed},
             Case{false, SourceProblem::noPermission, true, SwitchTiming::noSource},
             Case{false, SourceProblem::unavailable, true, SwitchTiming::noSource},
             Case{false, SourceProblem::none, true, SwitchTiming::noSource},
         }) {
        const input::LiveSourceState state{.running = c.running, .problem = c.problem};
        EXPECT_EQ(switchTiming(state, c.seesWindow), c.timing)
            << c.running << " " << static_cast<int>(c.problem) << " " << c.seesWindow;
    }
}

} // namespace
} // namespace pelloro
