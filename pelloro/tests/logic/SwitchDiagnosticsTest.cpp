/*
 * Checks the statistics kept from presses, releases and wheel notches, and the stored setting for
 * the bounce window. Events go in one at a time with stamps in microseconds, while the window is
 * given in milliseconds. Each event updates running figures per button or for the wheel, and is
 * also put in a log of limited size, so the tests read both the reports and the log entries.
 * Chatter depends on the gap from a button's release to its next press, and a wheel reversal on
 * the previous notch of the same axis.
 */
#include "pelloro/logic/BounceWindowSetting.h"
#include "pelloro/logic/SwitchDiagnostics.h"
#include "harnox/services/MemorySettingsService.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

namespace pelloro {
namespace {

enum class Kind { press, release };
struct Step {
    Kind kind;
    SwitchButton button;
    std::int64_t timeMicros;
};

// Hands the steps over in list order without sorting by stamp, which lets a test send events out
// of order.
void feed(SwitchDiagnostics& diagnostics, std::initializer_list<Step> steps)
{
    for (const Step& step : steps) {
        if (step.kind == Kind::press) {
            diagnostics.press(step.button, step.timeMicros);
        } else {
            diagnostics.release(step.button, step.timeMicros);
        }
    }
}

constexpr SwitchButton L = SwitchButton::left;
constexpr SwitchButton R = SwitchButton::right;

TEST(SwitchDiagnostics, ChatterIsAPressWithinTheBounceWindowAfterTheSameButtonsRelease)
{
    struct Case {
        const char* name;
        std::int64_t windowMs;
        std::int64_t gapMicros;
        std::int64_t chatter;
    };
    // The window's edge is included: 60'000 µs is chatter, 60'001 is not. The two clamping cases
    // use gaps that tell the windows apart: 4'000 µs is outside 1 ms but inside 5 ms, and 200'000
    // µs is inside 400 ms but outside 150 ms.
    for (const Case& c : {
             Case{"well inside", 60, 4'200, 1},
             Case{"same instant", 60, 0, 1},
             Case{"exactly at the window", 60, 60'000, 1},
             Case{"just past the window", 60, 60'001, 0},
             Case{"narrowest window, at its edge", 5, 5'000, 1},
             Case{"narrowest window, past it", 5, 5'100, 0},
             Case{"widest window, at its edge", 150, 150'000, 1},
             Case{"window below the range is clamped to 5 ms", 1, 4'000, 1},
             Case{"window above the range is clamped to 150 ms", 400, 200'000, 0},
             Case{"release stamped after the press (out of order)", 60, -3'000, 0},
         }) {
        SCOPED_TRACE(c.name);
        SwitchDiagnostics diagnostics(c.windowMs);
        // An 80 ms hold, then the second press at the gap under test; with 4'200 it falls at
        // 1'084'200.
        feed(diagnostics, {{Kind::press, L, 1'000'000}, {Kind::release, L, 1'080'000},
                           {Kind::press, L, 1'080'000 + c.gapMicros}});
        const ButtonReport report = diagnostics.button(L);
        EXPECT_EQ(report.chatter, c.chatter);
        EXPECT_EQ(report.presses, 2);
        EXPECT_EQ(diagnostics.log().newest(0).flagged, c.chatter == 1);
        if (c.chatter == 1) {
            EXPECT_EQ(report.shortestBounceMicros, c.gapMicros);
        } else {
            EXPECT_FALSE(report.shortestBounceMicros);
        }
        // The shortest gap is kept for slow presses too, not only for chatter. A negative gap is
        // no measurement, so it leaves the value empty.
        EXPECT_EQ(report.shortestGapMicros, c.gapMicros >= 0 ? std::optional<std::int64_t>(c.gapMicros) : std::nullopt);
    }
}

TEST(SwitchDiagnostics, GapsAndChatterAreKeptPerButton)
{
    SwitchDiagnostics diagnostics;
    // Left and right interleave: the right press 2 ms after the left release is
    // not a bounce of either, and each button measures only its own gaps.
    feed(diagnostics, {{Kind::press, L, 0},
                       {Kind::release, L, 100'000},
                       {Kind::press, R, 102'000},
                       {Kind::release, R, 150'000},
                       {Kind::press, L, 350'000},
                       {Kind::press, R, 155'000 + 200'000},
                       {Kind::release, L, 400'000},
                       {Kind::press, L, 403'000}});
    const ButtonReport left = diagnostics.button(L);
    const ButtonReport right = diagnostics.button(R);
    // Left has gaps of 250'000 (350'000 - 100'000) and 3'000 (403'000 - 400'000). Right has one,
    // 355'000 - 150'000 = 205'000; measured from left's release at 100'000 its first press would
    // have been chatter.
    EXPECT_EQ(left.shortestGapMicros, 3'000);
    EXPECT_EQ(left.chatter, 1);
    EXPECT_EQ(right.shortestGapMicros, 205'000);
    EXPECT_EQ(right.chatter, 0);
    EXPECT_EQ(diagnostics.button(SwitchButton::middle), ButtonReport());

    // A press after a press (its release went missing) is not measured against
    // the older release, and the log's gap is to the same button's last event.
    SwitchDiagnostics missing;
    feed(missing, {{Kind::press, L, 0}, {Kind::release, L, 10'000}, {Kind::press, L, 90'000}, {Kind::press, L, 95'000}});
    EXPECT_EQ(missing.button(L).chatter, 0);
    // Only the press at 90'000 is measured, against the release at 10'000. The press at 95'000
    // follows a press, so it yields no gap here, while its log entry still shows 5'000.
    EXPECT_EQ(missing.button(L).shortestGapMicros, 80'000);
    EXPECT_EQ(missing.log().newest(0).gapMicros, 5'000);
    // The first event of a button has no predecessor and gets the marker value, as 0 would mean
    // two events at the same instant.
    EXPECT_EQ(missing.log().oldest(0).gapMicros, noGap);
}

TEST(SwitchDiagnostics, HoldTimeStatistics)
{
    struct Case {
        const char* name;
        std::vector<std::int64_t> holds;
        std::optional<std::int64_t> shortest, median, longest;
    };
    // The holds are given unsorted on purpose. The even case sorts to 10'000, 30'000, 40'000,
    // 100'000, so its median is (30'000 + 40'000) / 2 = 35'000.
    for (const Case& c : {
             Case{"none", {}, std::nullopt, std::nullopt, std::nullopt},
             Case{"one", {80'000}, 80'000, 80'000, 80'000},
             Case{"odd count", {90'000, 10'000, 50'000}, 10'000, 50'000, 90'000},
             Case{"even count takes the mean of the middle two", {40'000, 10'000, 30'000, 100'000}, 10'000, 35'000, 100'000},
         }) {
        SCOPED_TRACE(c.name);
        SwitchDiagnostics diagnostics;
        std::int64_t time = 0;
        for (const std::int64_t hold : c.holds) {
            diagnostics.press(L, time);
            diagnostics.release(L, time + hold);
            // Half a second between clicks is beyond even the widest bounce window, so none of
            // these presses is chatter.
            time += hold + 500'000;
        }
        const ButtonReport report = diagnostics.button(L);
        EXPECT_EQ(report.shortestHoldMicros, c.shortest);
        EXPECT_EQ(report.medianHoldMicros, c.median);
        EXPECT_EQ(report.longestHoldMicros, c.longest);
        EXPECT_EQ(report.releases, static_cast<std::int64_t>(c.holds.size()));
    }

    // A release without a press and a release stamped before its press count as
    // releases but not as holds.
    SwitchDiagnostics odd;
    // The first release has no press before it, and the second would give a hold of -10'000 µs.
    // Both are left out of the hold figures, so there is no median.
    feed(odd, {{Kind::release, L, 5'000}, {Kind::press, L, 50'000}, {Kind::release, L, 40'000}});
    EXPECT_EQ(odd.button(L).releases, 2);
    EXPECT_FALSE(odd.button(L).medianHoldMicros);
}

TEST(SwitchDiagnostics, WheelReversalsAgainstThePreviousNotchOnTheSameAxis)
{
    using W = WheelDirection;
    struct Notch {
        W direction;
        std::int64_t timeMicros;
    };
    struct Case {
        const char* name;
        std::vector<Notch> notches;
        std::int64_t reversals;
        bool lastFlagged;
    };
    // The limit of 50 ms is inclusive. Each notch is compared with the one before it on its axis,
    // so down-up-down makes two reversals. In the tilt case the last `down` is compared with the
    // first, past the tilt between them, and the direction is unchanged.
    for (const Case& c : {
             Case{"steady scrolling", {{W::down, 0}, {W::down, 10'000}, {W::down, 20'000}}, 0, false},
             Case{"flick back inside 50 ms", {{W::down, 0}, {W::up, 30'000}}, 1, true},
             Case{"exactly 50 ms", {{W::down, 0}, {W::up, 50'000}}, 1, true},
             Case{"just past 50 ms", {{W::down, 0}, {W::up, 50'001}}, 0, false},
             Case{"jitter down-up-down", {{W::down, 0}, {W::up, 8'000}, {W::down, 16'000}}, 2, true},
             Case{"tilt between turns is another axis", {{W::down, 0}, {W::left, 5'000}, {W::down, 10'000}}, 0, false},
             Case{"tilt reversal", {{W::left, 0}, {W::right, 20'000}}, 1, true},
         }) {
        SCOPED_TRACE(c.name);
        SwitchDiagnostics diagnostics;
        for (const Notch& notch : c.notches) {
            diagnostics.notch(notch.direction, notch.timeMicros);
        }
        EXPECT_EQ(diagnostics.wheel().reversals, c.reversals);
        EXPECT_EQ(diagnostics.log().newest(0).flagged, c.lastFlagged);
    }
    SwitchDiagnostics counted;
    counted.notch(W::up, 0);
    counted.notch(W::up, 1'000);
    counted.notch(W::right, 2'000);
    const WheelReport wheel = counted.wheel();
    EXPECT_EQ(wheel.up, 2);
    EXPECT_EQ(wheel.right, 1);
    EXPECT_TRUE(wheel.horizontal());
    // 2'000 - 1'000, from a tilt back to a vertical notch: the log's gap crosses axes, although
    // reversals don't.
    EXPECT_EQ(counted.log().newest(0).gapMicros, 1'000) << "the wheel's gap is to its previous notch on any axis";
}

TEST(SwitchDiagnostics, FloodKeepsTheLatestTenThousandEventsAndTheFullCounts)
{
    // A stuck button chattering at 10 000 events a second for 10 s.
    SwitchDiagnostics diagnostics;
    constexpr std::int64_t events = 100'000;
    // Even steps press and odd steps release, 100 µs apart, so every hold and every gap is 100 µs.
    for (std::int64_t i = 0; i < events; i += 2) {
        diagnostics.press(L, i * 100);
        diagnostics.release(L, (i + 1) * 100);
    }
    const RingBuffer<LoggedInput>& log = diagnostics.log();
    // The log drops its oldest entries when full: of events 0 to 99'999 it keeps 90'000 onwards,
    // so the oldest stamp is 9'000'000. The counts below don't come from the log and still cover
    // all the events.
    ASSERT_EQ(log.size(), SwitchDiagnostics::logCapacity);
    EXPECT_EQ(log.newest(0).timeMicros, (events - 1) * 100);
    EXPECT_EQ(log.newest(0).action, InputAction::up);
    EXPECT_EQ(log.oldest(0).timeMicros, (events - 10'000) * 100);
    const ButtonReport report = diagnostics.button(L);
    EXPECT_EQ(report.presses, events / 2);
    // Each press but the first follows a release by 100 µs, which makes 49'999 of 50'000.
    EXPECT_EQ(report.chatter, events / 2 - 1);
    EXPECT_EQ(report.medianHoldMicros, 100);

    diagnostics.clear();
    EXPECT_EQ(diagnostics.log().size(), 0u);
    EXPECT_EQ(diagnostics.button(L), ButtonReport());
    EXPECT_EQ(diagnostics.bounceWindowMs(), SwitchDiagnostics::defaultBounceWindowMs);
}

TEST(BounceWindowSetting, ReadsAndWritesItsOwnKeyClamped)
{
    harnox::MemorySettingsService settings;
    // With nothing stored yet, the default of 60 is returned.
    EXPECT_EQ(storedBounceWindowMs(settings), 60);
    storeBounceWindowMs(settings, 3).get();
    // Read from the store itself to show that the clamp acts on writing: 3 was given and 5 is
    // kept.
    EXPECT_EQ(settings.getInt("diag.bounceWindow"), 5);
    storeBounceWindowMs(settings, 90).get();
    EXPECT_EQ(storedBounceWindowMs(settings), 90);
    // Goes past storeBounceWindowMs, so 9000 really is in the store and reading has to clamp as
    // well.
    settings.setInt("diag.bounceWindow", 9000);
    EXPECT_EQ(storedBounceWindowMs(settings), 150) << "a hand-edited value is brought into range";
    settings.setString("diag.bounceWindow", "20");
    // The value is now text. It isn't parsed into 20 but treated as no usable number, which gives
    // the default.
    EXPECT_EQ(storedBounceWindowMs(settings), 60);
}

} // namespace
} // namespace pelloro
