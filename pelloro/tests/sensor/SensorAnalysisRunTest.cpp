// The analysis over a run: guidance, the trace, clearing, and times that go
// wrong (steps of the clock, reports out of order, duplicates, huge values).
#include "pelloro/sensor/SensorAnalysis.h"

#include "sensor/SyntheticStreams.h"

#include <gtest/gtest.h>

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

// Works on its own copy and replaces the flags of each report. Absolute reports lose their dx and
// dy too, since they give positions and not counts.
std::vector<RawReport> flagged(std::vector<RawReport> reports, std::uint8_t flags)
{
    for (RawReport& report : reports) {
        report.flags = flags;
        if ((flags & input::reportFlag::absolute) != 0) {
            report.dx = 0;
            report.dy = 0;
        }
    }
    return reports;
}

// A 1 kHz mouse moved so slowly that only about half of its polls carry counts.
std::vector<RawReport> slowMotion()
{
    test::Wobble wobble;
    std::vector<RawReport> reports;
    for (std::int64_t poll = 0; poll < 3000; ++poll) {
        if (wobble.next() > 0) {
            // A report keeps the time of its poll, so the polls left out show as gaps of 2 ms, 3
            // ms and so on, never as a slower even rate.
            reports.push_back({.timeMicros = poll * 1000, .dx = 1});
        }
    }
    return reports;
}

TEST(SensorAnalysis, SaysWhyFiguresCannotBeTrusted)
{
    struct Case {
        const char* name;
        std::vector<RawReport> reports;
        // The exact set of bits expected; 0 means that nothing stands against the figures.
        std::uint8_t guidance;
        bool hasRate;
    };
    // Two reports without motion, which give no interval to take a rate from.
    const std::vector<RawReport> clicks = {{.timeMicros = 0, .pressed = input::buttonBit::left},
                                           {.timeMicros = 90'000, .released = input::buttonBit::left}};
    for (const Case& c : {
             // Guidance and rate are separate answers: the tenth of a second, slow motion and
             // background rows still have a rate, with a hint beside it.
             Case{"a steady second", steadyStream(1000, 1000, 0.03), 0, true},
             Case{"a tenth of a second", steadyStream(1000, 100, 0.03), guidance::tooFewReports, true},
             Case{"slow motion", slowMotion(), guidance::moveFaster, true},
             Case{"in the background", flagged(steadyStream(1000, 1000), input::reportFlag::background),
                  guidance::background, true},
             Case{"absolute positions", flagged(steadyStream(1000, 1000), input::reportFlag::absolute),
                  guidance::absoluteOnly | guidance::tooFewReports, false},
             Case{"clicks only", clicks, guidance::tooFewReports, false},
         }) {
        SCOPED_TRACE(c.name);
        const DeviceFigures figures = analyse(c.reports);
        EXPECT_EQ(figures.guidance, c.guidance);
        EXPECT_EQ(figures.rateHz.has_value(), c.hasRate);
    }
}

TEST(SensorAnalysis, TracesTheLatestIntervalsInsideBursts)
{
    SensorAnalysis analysis;
    // evenStream takes its step in microseconds, whereas steadyStream takes a rate in Hz. Each
    // burst has 100 reports 1 ms apart, the second starting at one second, so each holds 99
    // intervals and the trace 198.
    analysis.add(evenStream(1000, 100));
    analysis.add(evenStream(1000, 100, 1'000'000));
    std::vector<IntervalSample> trace;
    analysis.recentIntervals(0, std::numeric_limits<std::int64_t>::min(), trace);
    // The pause between the bursts is not an interval of the trace.
    ASSERT_EQ(trace.size(), 198u);
    // A sample carries the time of the report that ends its interval, so the first is at 1000 and
    // not at 0.
    EXPECT_EQ(trace.front(), (IntervalSample{1000, 1000}));
    EXPECT_EQ(trace[98], (IntervalSample{99'000, 1000}));
    EXPECT_EQ(trace[99], (IntervalSample{1'001'000, 1000}));

    // recentIntervals appends and does not clear, so the entry put in first must still be at the
    // front.
    trace = {{7, 7}};
    analysis.recentIntervals(0, 1'050'000, trace);
    ASSERT_EQ(trace.size(), 1u + 50u);
    // The start time is inclusive: the samples from 1'050'000 to 1'099'000 are 50.
    EXPECT_EQ(trace[1].timeMicros, 1'050'000);
    EXPECT_EQ(trace.back().timeMicros, 1'099'000);

    // It keeps a bounded number: the latest ones.
    constexpr int many = 3 * static_cast<int>(SensorAnalysis::traceCapacity);
    analysis.add(evenStream(125, many, 2'000'000));
    trace.clear();
    analysis.recentIntervals(0, std::numeric_limits<std::int64_t>::min(), trace);
    ASSERT_EQ(trace.size(), SensorAnalysis::traceCapacity);
    // The last of the reports, 125 microseconds apart, must be in the trace, which shows that the
    // oldest samples make way and not the newest.
    EXPECT_EQ(trace.back().timeMicros, 2'000'000 + (many - 1) * 125);
}

TEST(SensorAnalysis, ClearForgetsTheRunButNotTheDevices)
{
    SensorAnalysis analysis;
    analysis.addDevice({0, "Mouse"});
    analysis.add(steadyStream(1000, 500));
    // The revision is compared only for being different: both clear() and new reports must change
    // it, so that a change can be noticed without comparing figures.
    const std::uint64_t before = analysis.revision();
    analysis.clear();
    EXPECT_NE(analysis.revision(), before);

    // The device is still known after clear(); if it were not, value() would throw and fail the
    // test.
    DeviceFigures figures = analysis.figures(0).value();
    EXPECT_EQ(figures.name, "Mouse");
    EXPECT_EQ(figures.reports, 0u);
    EXPECT_EQ(figures.rateHz, std::nullopt);
    EXPECT_EQ(figures.latestBurstRateHz, std::nullopt);
    EXPECT_TRUE(figures.histogram.counts.empty());
    std::vector<IntervalSample> trace;
    analysis.recentIntervals(0, 0, trace);
    EXPECT_TRUE(trace.empty());

    // A new run counts only its own reports, even at times before the old ones.
    const std::uint64_t cleared = analysis.revision();
    // At 125 Hz the reports are 8 ms apart, so 300 of them starting at -10 s end before time 0,
    // where the old run began. Any time remembered from that run would upset the figures.
    analysis.add(steadyStream(125, 300, 0.0, -10'000'000));
    EXPECT_NE(analysis.revision(), cleared);
    figures = analysis.figures(0).value();
    EXPECT_EQ(figures.reports, 300u);
    EXPECT_EQ(figures.nominalHz, 125);
    // One less than the reports: no interval joins the old run to the new one.
    EXPECT_EQ(figures.intervals, 299u);
}

TEST(SensorAnalysis, NeverGivesANegativeIntervalWhateverTheTimes)
{
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    // Two halves of 500 reports, the second moved by the step; with a step of 0 it would follow on
    // evenly. Each half has 499 intervals and the jump between them counts as none, hence 998.
    const auto stepped = [](std::int64_t stepMicros) {
        std::vector<RawReport> reports = steadyStream(1000, 500, 0.03);
        append(reports, steadyStream(1000, 500, 0.03, 500'000 + stepMicros));
        return reports;
    };
    const auto swappedEvery100th = [] {
        std::vector<RawReport> reports = steadyStream(1000, 1000);
        // Starts at 100, as each swap needs the report before it, and makes nine swaps up to poll
        // 900. Each adds 1 ms to the summed intervals, so 990 of them take 1.008 s, about 982 Hz.
        for (std::size_t poll = 100; poll < reports.size(); poll += 100) {
            std::swap(reports[poll - 1], reports[poll]);
        }
        return reports;
    };
    const auto doubledEvery100th = [] {
        std::vector<RawReport> reports;
        for (const RawReport& report : steadyStream(1000, 1000)) {
            reports.push_back(report);
            // True at 50 ms, 150 ms and so on, ten times in the second. Each copy adds an interval
            // of zero, which counts as bunched: 1009 intervals in 0.999 s make 1010 Hz.
            if (report.timeMicros % 100'000 == 50'000) {
                reports.push_back(report);
            }
        }
        return reports;
    };
    struct Case {
        const char* name;
        std::vector<RawReport> reports;
        std::uint64_t intervals;
        // Empty where no rate may be given, as when all the reports share one time and their
        // intervals add up to zero.
        std::optional<double> rateHz;
        std::uint64_t bunched;
    };
    // The huge times lie further apart than a signed 64-bit difference can hold, so subtracting
    // them without a check would overflow. None of their pairs may count as an interval.
    for (const Case& c : {
             Case{"the clock steps back 10 s", stepped(-10'000'000), 998, 1000, 0},
             Case{"the clock steps on an hour", stepped(3'600'000'000), 998, 1000, 0},
             // Each swap turns three intervals of 1 ms into one back in time (none)
             // and two of 2 ms.
             Case{"reports out of order", swappedEvery100th(), 999 - 9, 990.0 / 1.008, 0},
             Case{"reports twice", doubledEvery100th(), 999 + 10, 1010, 10},
             Case{"reports all at one time", evenStream(0, 100), 99, std::nullopt, 0},
             Case{"huge times",
                  {{.timeMicros = lowest, .dx = 1},
                   {.timeMicros = highest, .dx = 1},
                   {.timeMicros = highest, .dx = 1},
                   {.timeMicros = 0, .dx = 1},
                   {.timeMicros = lowest, .dx = 1},
                   {.timeMicros = highest, .dx = std::numeric_limits<std::int32_t>::min()}},
                  0, std::nullopt, 0},
         }) {
        SCOPED_TRACE(c.name);
        SensorAnalysis analysis;
        analysis.add(c.reports);
        const DeviceFigures figures = analysis.figures(0).value();
        // Reports are counted as they come, including copies and those out of order; only the
        // intervals are selective.
        EXPECT_EQ(figures.reports, c.reports.size());
        EXPECT_EQ(figures.intervals, c.intervals);
        EXPECT_EQ(figures.bunched, c.bunched);
        if (c.rateHz) {
            EXPECT_NEAR(figures.rateHz.value(), *c.rateHz, 1);
            // The nominal rate stays at 1000 even where the measured one is 982 or 1010.
            EXPECT_EQ(figures.nominalHz, 1000);
        } else {
            EXPECT_EQ(figures.rateHz, std::nullopt);
        }
        std::vector<IntervalSample> trace;
        // Asking from the lowest time leaves out no sample that is kept.
        analysis.recentIntervals(0, lowest, trace);
        for (const IntervalSample& sample : trace) {
            ASSERT_GE(sample.intervalMicros, 0);
        }
    }
}

TEST(SensorAnalysis, StaysRightOverMinutesAt8kHz)
{
    SensorAnalysis analysis;
    std::vector<RawReport> second;
    for (std::int64_t start = 0; start < 120'000'000; start += 1'000'000) {
        // Each round makes one second of reports that begins where the last one ended, so the run
        // is continuous while only a second of it is held here.
        second = steadyStream(8000, 8000, 0.05, start);
        analysis.add(second);
    }
    const DeviceFigures figures = analysis.figures(0).value();
    EXPECT_EQ(figures.reports, 960'000u);
    // One less than the reports over all 120 calls: the interval between the last report of one
    // call and the first of the next counts too. Losing those would leave 959'880.
    EXPECT_EQ(figures.intervals, 959'999u);
    EXPECT_EQ(figures.nominalHz, 8000);
    // The narrow tolerance would show an error that builds up over the 960'000 reports.
    EXPECT_NEAR(figures.rateHz.value(), 8000, 0.1);
    EXPECT_NEAR(figures.latestBurstRateHz.value(), 8000, 0.1);
}

} // namespace
} // namespace pelloro::sensor
