/*
 * Feeds hand-made reports to a run and checks which device it shows, what it keeps and what it
 * forgets. Activity chooses the shown device until one is picked, and that device decides whose
 * passes count. Stopping, starting, clearing and restarting each discard a different part of this
 * state.
 */
#include "pelloro/sensor/SensorCheckRun.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelloro::sensor {
namespace {

using input::RawReport;

/// `count` motion reports of `device`, 1 ms apart from `startMicros`.
std::vector<RawReport> motion(input::DeviceIndex device, int count, std::int64_t startMicros = 0)
{
    std::vector<RawReport> reports;
    for (int i = 0; i < count; ++i) {
        reports.push_back({.timeMicros = startMicros + i * 1000, .device = device, .dx = 1});
    }
    return reports;
}

TEST(SensorCheckRun, ShowsTheMostActiveDeviceUntilOneIsPickedAndCountsPassesOfTheShownOne)
{
    SensorCheckRun run;
    const std::vector<input::DeviceInfo> devices{{0, "Touchpad"}, {1, "Mouse"}};
    run.addDevices(devices);
    EXPECT_FALSE(run.shownDevice());
    run.add(motion(0, 10));
    EXPECT_EQ(run.shownDevice(), 0u);
    // 30 reports against the touchpad's 10 move the choice, as nothing is picked yet.
    run.add(motion(1, 30, 20'000));
    EXPECT_EQ(run.shownDevice(), 1u) << "follows the activity";

    // A pass of the mouse counts for the CPI; the touchpad's does not.
    run.add(std::vector<RawReport>{{.device = 0, .pressed = input::buttonBit::left},
                                   {.device = 1, .pressed = input::buttonBit::left},
                                   {.device = 0, .dx = 900},
                                   {.device = 1, .dx = 400},
                                   {.device = 1, .released = input::buttonBit::left},
                                   {.device = 0, .released = input::buttonBit::left}});
    // Both devices move with left held, their reports interleaved. A distance of 400 is the
    // mouse's motion alone; the touchpad's would add a pass or its 900 counts.
    ASSERT_EQ(run.cpi().passes().size(), 1u);
    EXPECT_EQ(run.cpi().passes()[0].along, 400);

    run.pickDevice(0);
    // The mouse now leads by 131 motion reports to 11, so only the pick can keep the touchpad
    // shown.
    run.add(motion(1, 100, 100'000));
    EXPECT_EQ(run.shownDevice(), 0u) << "the pick stays";
    run.clear();
    EXPECT_EQ(run.shownDevice(), 0u);
    EXPECT_TRUE(run.cpi().passes().empty());
    EXPECT_EQ(run.devices(), devices);

    run.restart();
    EXPECT_FALSE(run.devicePicked());
    EXPECT_TRUE(run.devices().empty()) << "a new source numbers its devices afresh";
}

TEST(SensorCheckRun, StoppedItHoldsItsFiguresAndStartMeasuresAfresh)
{
    SensorCheckRun run;
    run.add(motion(0, 200));
    run.countLost(3);
    const std::uint64_t reports = run.analysis().figures(0)->reports;
    EXPECT_EQ(reports, 200u);

    // While stopped, the run ignores both reports and losses handed to it: 200 and 3 stand.
    run.setRunning(false);
    run.add(motion(0, 50, 500'000));
    run.countLost(2);
    EXPECT_EQ(run.analysis().figures(0)->reports, reports);
    EXPECT_EQ(run.reports().size(), 200u);
    EXPECT_EQ(run.lost(), 3u);

    // Device 0 must stay known with zero reports, since its figures are dereferenced unchecked.
    run.setRunning(true);
    EXPECT_EQ(run.analysis().figures(0)->reports, 0u);
    EXPECT_EQ(run.reports().size(), 0u);
    EXPECT_EQ(run.lost(), 0u);
}

TEST(SensorCheckRun, KeepsOnlyTheLatestReports)
{
    SensorCheckRun run;
    const auto many = motion(0, static_cast<int>(SensorCheckRun::keptReports) + 10);
    run.add(many);
    EXPECT_EQ(run.reports().size(), SensorCheckRun::keptReports);
    EXPECT_EQ(run.reportsNotKept(), 10u);
    // The ten surplus reports push out indexes 0 to 9, so index 10 is now the oldest.
    EXPECT_EQ(run.reports().oldest(0), many[10]);
}

} // namespace
} // namespace pelloro::sensor
