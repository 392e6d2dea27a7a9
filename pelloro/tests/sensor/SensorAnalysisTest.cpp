#include "pelloro/sensor/SensorAnalysis.h"

#include "sensor/SyntheticStreams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace pelloro::sensor {
namespace {

using input::RawReport;
using test::analyse;
using test::append;
using test::evenStream;
using test::steadyStream;

std::vector<RawReport> without(std::vector<RawReport> reports, std::vector<int> polls)
{
    std::sort(polls.rbegin(), polls.rend());
    for (const int poll : polls) {
        reports.erase(reports.begin() + poll);
    }
    return reports;
}

std::size_t fullestBin(const IntervalHistogram& histogram)
{
    return static_cast<std::size_t>(std::max_element(histogram.counts.begin(), histogram.counts.end()) -
                                    histogram.counts.begin());
}

TEST(SensorAnalysis, MeasuresSteadyRatesWithJitter)
{
    struct Case {
        double rateHz;
        std::optional<int> nominalHz;
    };
    for (const Case& c : {Case{125, 125}, Case{250, 250}, Case{500, 500}, Case{1000, 1000}, Case{2000, 2000},
                          Case{4000, 4000}, Case{8000, 8000},
                          // A PS/2 mouse, a Bluetooth one, a rate between two USB rates.
                          Case{1e6 / 12008.0, std::nullopt}, Case{1e6 / 11250.0, std::nullopt},
                          Case{1400, std::nullopt}}) {
        SCOPED_TRACE(c.rateHz);
        // Three seconds of reports, each up to 4 % of the interval off its poll.
        const double jitter = 0.04;
        const int count = static_cast<int>(3 * c.rateHz);
        const double interval = 1e6 / c.rateHz;
        const DeviceFigures figures = analyse(steadyStream(c.rateHz, count, jitter));

        EXPECT_EQ(figures.reports, static_cast<std::uint64_t>(count));
        EXPECT_EQ(figures.intervals, static_cast<std::uint64_t>(count - 1));
        EXPECT_NEAR(figures.rateHz.value(), c.rateHz, c.rateHz * 0.001);
        EXPECT_NEAR(figures.latestBurstRateHz.value(), c.rateHz, c.rateHz * 0.001);
        EXPECT_EQ(figures.nominalHz, c.nominalHz);
        EXPECT_NEAR(figures.medianIntervalMs.value(), interval / 1000, interval / 1000 * 0.02);
        // The difference of two offsets of up to J spreads over ±2J, with a
        // median distance of 0.59 J and 1st to 99th percentiles 3.4 J apart.
        const double offsetMs = jitter * interval / 1000;
        EXPECT_GT(figures.jitterMadMs.value(), 0.3 * offsetMs);
        EXPECT_LT(figures.jitterMadMs.value(), 0.9 * offsetMs);
        EXPECT_GT(figures.jitterSpreadMs.value(), 3.0 * offsetMs);
        EXPECT_LT(figures.jitterSpreadMs.value(), 4.0 * offsetMs + 0.002);
        EXPECT_EQ(figures.missed, 0u);
        EXPECT_EQ(figures.bunched, 0u);
        EXPECT_EQ(figures.guidance, 0u);

        const IntervalHistogram& histogram = figures.histogram;
        EXPECT_EQ(histogram.counts.size(), 64u);
        // Bins of a sixteenth of the nominal interval, or of the median without one.
        const double binOf = figures.nominalHz ? 1e6 / *figures.nominalHz : *figures.medianIntervalMs * 1000;
        EXPECT_EQ(histogram.binMicros, std::llround(binOf / 16));
        std::uint64_t counted = 0;
        for (const std::uint32_t bin : histogram.counts) {
            counted += bin;
        }
        EXPECT_EQ(counted, figures.intervals);
        EXPECT_TRUE(fullestBin(histogram) == 15 || fullestBin(histogram) == 16) << fullestBin(histogram);
    }
}

TEST(SensorAnalysis, WorksOutItsFiguresByTheirDefinitions)
{
    // 150 intervals below 2 ms, where every microsecond has a bin of its own:
    // sorted, 900, 950, 48 × 990, 50 × 1000, 48 × 1012, 1040, 1060.
    std::vector<std::int64_t> intervals = {1060, 900, 1040, 950};
    for (int i = 0; i < 50; ++i) {
        intervals.push_back(1000);
        if (i < 48) {
            intervals.insert(intervals.end(), {990, 1012});
        }
    }
    std::vector<RawReport> reports = {{.timeMicros = 0, .dx = 1}};
    std::int64_t sum = 0;
    for (const std::int64_t interval : intervals) {
        sum += interval;
        reports.push_back({.timeMicros = sum, .dx = 1});
    }
    ASSERT_EQ(intervals.size(), 150u);
    ASSERT_EQ(sum, 150'046);

    const DeviceFigures figures = analyse(reports);
    EXPECT_EQ(figures.intervals, 150u);
    EXPECT_DOUBLE_EQ(figures.rateHz.value(), 150e6 / 150'046);
    // The lower middle (75th) interval; the median distance from it; the 2nd
    // and 149th intervals (⌈1.5⌉ and ⌈148.5⌉).
    EXPECT_DOUBLE_EQ(figures.medianIntervalMs.value(), 1.0);
    EXPECT_DOUBLE_EQ(figures.jitterMadMs.value(), 0.010);
    EXPECT_DOUBLE_EQ(figures.jitterSpreadMs.value(), 0.090);
    EXPECT_EQ(figures.nominalHz, 1000);
    EXPECT_EQ(figures.histogram.binMicros, 63);
    std::vector<std::uint32_t> counts(64, 0);
    counts[14] = 1;
    counts[15] = 1 + 48 + 50;
    counts[16] = 48 + 2;
    EXPECT_EQ(figures.histogram.counts, counts);
}

TEST(SensorAnalysis, CallsARateNominalOnlyWithinFivePercentOfItsInterval)
{
    struct Case {
        std::int64_t intervalMicros;
        std::optional<int> nominalHz;
    };
    for (const Case& c : {
             // 8 kHz: 125 µs ± 6.25 µs.
             Case{131, 8000}, Case{132, std::nullopt}, Case{119, 8000}, Case{118, std::nullopt},
             // 1 kHz: 1000 µs ± 50 µs.
             Case{1050, 1000}, Case{1051, std::nullopt}, Case{950, 1000}, Case{949, std::nullopt},
             // 125 Hz: 8000 µs ± 400 µs, told apart to the width of a bin (8 µs).
             Case{8392, 125}, Case{8408, std::nullopt}, Case{7608, 125}, Case{7592, std::nullopt},
         }) {
        SCOPED_TRACE(c.intervalMicros);
        const DeviceFigures figures = analyse(evenStream(c.intervalMicros, 300));
        EXPECT_EQ(figures.nominalHz, c.nominalHz);
        EXPECT_NEAR(figures.medianIntervalMs.value(), static_cast<double>(c.intervalMicros) / 1000, 0.004);
    }
}

TEST(SensorAnalysis, CountsMissedReportsInsideBursts)
{
    struct Case {
        const char* name;
        double rateHz;
        std::vector<int> lost;
        std::uint64_t missed;
    };
    for (const Case& c : {
             Case{"one lost, five times", 1000, {100, 300, 500, 700, 900}, 5},
             Case{"two in a row, three times", 1000, {200, 201, 400, 401, 600, 601}, 6},
             Case{"one and two", 1000, {100, 300, 301, 500, 700, 701}, 6},
             Case{"at 8 kHz", 8000, {1000, 3000, 3001, 5000}, 4},
         }) {
        SCOPED_TRACE(c.name);
        const int polls = 6000;
        const DeviceFigures figures = analyse(without(steadyStream(c.rateHz, polls, 0.03), c.lost));
        EXPECT_EQ(figures.missed, c.missed);
        EXPECT_EQ(figures.bunched, 0u);
        EXPECT_EQ(figures.nominalHz, static_cast<int>(c.rateHz));
        // Fewer reports over the same time.
        const double expectedHz = static_cast<double>(polls - 1 - c.lost.size()) / (polls - 1) * c.rateHz;
        EXPECT_NEAR(figures.rateHz.value(), expectedHz, c.rateHz * 0.0005);
        EXPECT_EQ(figures.guidance, 0u);
    }
}

TEST(SensorAnalysis, CountsBunchedDeliveriesAsSuchAndNotAsMissedReports)
{
    // Every 50th report of a 1 kHz mouse comes late, just before (or with) the next.
    const auto lateEvery50th = [](std::int64_t earlyBy) {
        std::vector<RawReport> reports = evenStream(1000, 2000);
        for (std::size_t poll = 25; poll + 1 < reports.size(); poll += 50) {
            reports[poll].timeMicros = reports[poll + 1].timeMicros - earlyBy;
        }
        return reports;
    };
    struct Case {
        const char* name;
        std::vector<RawReport> reports;
        std::uint64_t bunched;
        std::uint64_t missed;
    };
    for (const Case& c : {
             Case{"50 µs before the next", lateEvery50th(50), 40, 0},
             Case{"at the same time as the next", lateEvery50th(0), 40, 0},
             Case{"and three lost besides", without(lateEvery50th(0), {310, 820, 1330}), 40, 3},
         }) {
        SCOPED_TRACE(c.name);
        const DeviceFigures figures = analyse(c.reports);
        EXPECT_EQ(figures.bunched, c.bunched);
        EXPECT_EQ(figures.missed, c.missed);
        EXPECT_EQ(figures.nominalHz, 1000);
        EXPECT_EQ(figures.guidance, 0u);
    }

    // An 8 kHz mouse whose reports are drained four at a time, all four stamped
    // alike: the median is zero, so there is no nominal rate, but the rate over
    // the bursts is still right.
    std::vector<RawReport> drained = evenStream(125, 8000);
    for (std::size_t poll = 0; poll < drained.size(); ++poll) {
        drained[poll].timeMicros = drained[poll | 3].timeMicros;
    }
    const DeviceFigures figures = analyse(drained);
    EXPECT_NEAR(figures.rateHz.value(), 8000, 8);
    EXPECT_NEAR(figures.latestBurstRateHz.value(), 8000, 8);
    EXPECT_EQ(figures.medianIntervalMs, 0.0);
    EXPECT_EQ(figures.nominalHz, std::nullopt);
}

TEST(SensorAnalysis, SplitsBurstsAtPauses)
{
    // Three bursts of a 1 kHz mouse with pauses of 0.3 s and 2 s between them:
    // the pauses are no intervals of the run.
    std::vector<RawReport> reports = steadyStream(1000, 400, 0.02);
    append(reports, steadyStream(1000, 300, 0.02, 700'000));
    append(reports, steadyStream(1000, 200, 0.02, 3'000'000));
    DeviceFigures figures = analyse(reports);
    EXPECT_EQ(figures.intervals, 399u + 299u + 199u);
    EXPECT_NEAR(figures.rateHz.value(), 1000, 1);
    EXPECT_NEAR(figures.latestBurstRateHz.value(), 1000, 1);
    EXPECT_EQ(figures.missed, 0u);

    // A stray report 0.6 s before the motion: the first burst leaves it out as
    // soon as the median is known.
    reports = {{.timeMicros = -600'000, .dx = 1}};
    append(reports, steadyStream(1000, 300));
    figures = analyse(reports);
    EXPECT_EQ(figures.intervals, 299u);
    EXPECT_NEAR(figures.latestBurstRateHz.value(), 1000, 0.01);
}

TEST(SensorAnalysis, HoldsTheLatestBurstsRateUntilABurstOfItsOwnReplacesIt)
{
    SensorAnalysis analysis;
    const auto latest = [&analysis] { return analysis.figures(0).value().latestBurstRateHz; };
    const std::vector<RawReport> first = steadyStream(1000, 300);
    analysis.add(std::span(first).first(9));
    EXPECT_EQ(latest(), std::nullopt);
    analysis.add(std::span(first).subspan(9));
    EXPECT_NEAR(latest().value(), 1000, 0.01);

    // Motion stops; clicks and a twitch of three reports a second later do not
    // replace it.
    analysis.add(RawReport{.timeMicros = 800'000, .pressed = input::buttonBit::left});
    analysis.add(steadyStream(125, 4, 0.0, 1'300'000));
    EXPECT_NEAR(latest().value(), 1000, 0.01);

    // A burst at 500 Hz does, once it has at least eight intervals over 20 ms.
    const std::vector<RawReport> slower = steadyStream(500, 200, 0.0, 2'500'000);
    analysis.add(std::span(slower).first(10));
    EXPECT_NEAR(latest().value(), 1000, 0.01);
    analysis.add(slower[10]);
    EXPECT_NEAR(latest().value(), 500, 0.01);
    analysis.add(std::span(slower).subspan(11));
    EXPECT_NEAR(latest().value(), 500, 0.01);
}

TEST(SensorAnalysis, FollowsAChangeOfRateWithoutAPause)
{
    // The mouse is switched from 1000 to 125 Hz while it moves: the latest burst
    // follows within a few dozen reports, while the whole run's bursts stay those
    // of the rate most of its intervals have.
    std::vector<RawReport> reports = steadyStream(1000, 500);
    append(reports, steadyStream(125, 60, 0.0, 500'000));
    const DeviceFigures figures = analyse(reports);
    EXPECT_NEAR(figures.latestBurstRateHz.value(), 125, 0.01);
    EXPECT_EQ(figures.nominalHz, 1000);
    EXPECT_NEAR(figures.rateHz.value(), 1000, 0.1);
}

TEST(SensorAnalysis, KeepsInterleavedDevicesApart)
{
    std::vector<RawReport> reports = steadyStream(1000, 2000, 0.03, 0, 4);
    append(reports, steadyStream(125, 250, 0.03, 500, 9));
    std::stable_sort(reports.begin(), reports.end(),
                     [](const RawReport& a, const RawReport& b) { return a.timeMicros < b.timeMicros; });

    SensorAnalysis analysis;
    EXPECT_EQ(analysis.mostActive(), std::nullopt);
    analysis.addDevice({9, "Wireless mouse"});
    analysis.add(reports);

    EXPECT_EQ(analysis.devices(), (std::vector<input::DeviceIndex>{9, 4}));
    EXPECT_EQ(analysis.mostActive(), 4u);
    const DeviceFigures fast = analysis.figures(4).value();
    const DeviceFigures slow = analysis.figures(9).value();
    EXPECT_EQ(fast.name, "#4");
    EXPECT_EQ(slow.name, "Wireless mouse");
    EXPECT_EQ(analysis.nameOf(9), "Wireless mouse");
    EXPECT_EQ(fast.reports, 2000u);
    EXPECT_EQ(slow.reports, 250u);
    EXPECT_EQ(fast.nominalHz, 1000);
    EXPECT_EQ(slow.nominalHz, 125);
    EXPECT_NEAR(fast.rateHz.value(), 1000, 1);
    EXPECT_NEAR(slow.rateHz.value(), 125, 0.2);
    EXPECT_EQ(analysis.figures(5), std::nullopt);
    EXPECT_EQ(analysis.nameOf(5), "");

    // Ever new devices (a garbled recording) cannot make memory grow.
    for (input::DeviceIndex device = 100; device < 200; ++device) {
        analysis.add(RawReport{.device = device, .dx = 1});
    }
    EXPECT_EQ(analysis.devices().size(), SensorAnalysis::maxDevices);
}

} // namespace
} // namespace pelloro::sensor
