// Kernel input events of two real mice (evemu's text format, in tests/data/evemu)
// analysed, and compared with figures worked out here from the same intervals
// by sorting them.
#include "pelloro/sensor/SensorAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pelloro::sensor {
namespace {

using input::RawReport;

// The reports of a recording: the events of each frame up to SYN_REPORT, with
// REL_X and REL_Y as counts. Lines read "E: <seconds>.<microseconds> <type>
// <code> <value>", type and code in hexadecimal, the value in decimal
// (zero-padded in the newer layout, which also adds a comment after the event).
std::vector<RawReport> readRecording(const std::string& name)
{
    std::ifstream file(std::string(PELLORO_TEST_DATA_DIR) + "/evemu/" + name);
    EXPECT_TRUE(file.is_open()) << name;
    std::vector<RawReport> reports;
    RawReport frame;
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("E: ", 0) != 0) {
            continue;
        }
        std::istringstream fields(line.substr(3));
        std::string time;
        std::string type;
        std::string code;
        std::int32_t value = 0;
        fields >> time >> type >> code >> value;
        const std::size_t dot = time.find('.');
        const std::int64_t micros = std::stoll(time.substr(0, dot)) * 1'000'000 + std::stoll(time.substr(dot + 1));
        const int eventType = std::stoi(type, nullptr, 16);
        const int eventCode = std::stoi(code, nullptr, 16);
        if (eventType == 2 && eventCode == 0) {
            frame.dx += value;
        } else if (eventType == 2 && eventCode == 1) {
            frame.dy += value;
        } else if (eventType == 0 && eventCode == 0) {
            frame.timeMicros = micros;
            reports.push_back(frame);
            frame = {};
        }
    }
    return reports;
}

struct Reference {
    std::uint64_t reports = 0;
    std::uint64_t intervals = 0;
    double rateHz = 0;
    double medianMicros = 0;
    double madMicros = 0;
    double spreadMicros = 0;
    bool scattered = false;
};

double lowerMedian(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[(values.size() - 1) / 2];
}

// The figures by their definitions: bursts split at intervals longer than four
// times the median of the intervals of 62 µs or more (times `splitScale`, to
// see how much the intervals right at the split weigh).
Reference referenceFigures(const std::vector<RawReport>& reports, double splitScale)
{
    Reference reference;
    std::vector<double> intervals;
    std::int64_t previous = 0;
    for (const RawReport& report : reports) {
        if (report.dx == 0 && report.dy == 0) {
            continue;
        }
        if (reference.reports++ > 0) {
            intervals.push_back(static_cast<double>(report.timeMicros - previous));
        }
        previous = report.timeMicros;
    }
    std::vector<double> apart;
    std::copy_if(intervals.begin(), intervals.end(), std::back_inserter(apart), [](double i) { return i >= 62; });
    const double split = 4 * lowerMedian(apart) * splitScale;
    std::vector<double> inside;
    std::copy_if(intervals.begin(), intervals.end(), std::back_inserter(inside),
                 [split](double i) { return i <= split; });
    std::sort(inside.begin(), inside.end());
    const std::size_t count = inside.size();
    const auto n = static_cast<double>(count);
    double sum = 0;
    for (const double interval : inside) {
        sum += interval;
    }
    const auto percentile = [&inside, n](double p) {
        return inside[std::max<std::size_t>(static_cast<std::size_t>(std::ceil(p * n / 100)), 1) - 1];
    };
    reference.intervals = count;
    reference.rateHz = n / sum * 1e6;
    reference.medianMicros = inside[(count - 1) / 2];
    std::vector<double> deviations;
    for (const double interval : inside) {
        deviations.push_back(std::abs(interval - reference.medianMicros));
    }
    reference.madMicros = lowerMedian(deviations);
    reference.spreadMicros = percentile(99) - percentile(1);
    const auto longer = std::count_if(inside.begin(), inside.end(),
                                      [&reference](double i) { return i >= 1.5 * reference.medianMicros; });
    const auto shorter = std::count_if(inside.begin(), inside.end(),
                                       [&reference](double i) { return i < 0.3 * reference.medianMicros; });
    reference.scattered = longer > shorter && static_cast<std::size_t>(longer - shorter) * 20 > count;
    return reference;
}

// `value` lies between the two references' figures, give or take `slack`.
void expectBetween(double value, double a, double b, double slack, const char* what)
{
    EXPECT_GE(value, std::min(a, b) - slack) << what;
    EXPECT_LE(value, std::max(a, b) + slack) << what;
}

TEST(SensorRecordings, GiveTheFiguresWorkedOutFromTheirIntervals)
{
    struct Case {
        const char* file;
        std::uint64_t reports;
        bool moveFaster;
    };
    for (const Case& c : {
             // The PS/2 mouse moved slowly: many intervals are two to four polls.
             Case{"ps2-generic-mouse.events", 2707, true},
             Case{"bluetooth-touch-mouse.events", 349, false},
         }) {
        SCOPED_TRACE(c.file);
        const std::vector<RawReport> reports = readRecording(c.file);
        SensorAnalysis analysis;
        analysis.add(reports);
        const DeviceFigures figures = analysis.figures(0).value();

        // The analysis knows intervals above 2048 µs to the width of their bin
        // (under 1/1024 of the value), so it may put the split a bin away from
        // the exact one: the references bracket that.
        const Reference below = referenceFigures(reports, 0.999);
        const Reference above = referenceFigures(reports, 1.001);
        ASSERT_EQ(below.reports, c.reports);
        EXPECT_EQ(figures.reports, c.reports);
        EXPECT_GE(figures.intervals, below.intervals);
        EXPECT_LE(figures.intervals, above.intervals);
        const double median = below.medianMicros;
        expectBetween(figures.rateHz.value(), below.rateHz, above.rateHz, below.rateHz / 2048, "rate");
        expectBetween(figures.medianIntervalMs.value() * 1000, below.medianMicros, above.medianMicros, median / 2048,
                      "median");
        expectBetween(figures.jitterMadMs.value() * 1000, below.madMicros, above.madMicros, median / 1024, "MAD");
        expectBetween(figures.jitterSpreadMs.value() * 1000, below.spreadMicros, above.spreadMicros,
                      (below.spreadMicros + 2 * median) / 1024, "spread");
        EXPECT_EQ(below.scattered, c.moveFaster);
        EXPECT_EQ(above.scattered, c.moveFaster);
        EXPECT_EQ(figures.guidance, c.moveFaster ? guidance::moveFaster : 0);

        // Neither mouse polls at a USB rate.
        EXPECT_EQ(figures.nominalHz, std::nullopt);
        EXPECT_EQ(figures.missed, 0u);
        EXPECT_EQ(figures.bunched, 0u);
    }
}

} // namespace
} // namespace pelloro::sensor
