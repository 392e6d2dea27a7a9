// The two recordings of real mice in tests/data/evemu, read through the file
// reader. The expected counts were taken from the files by a separate script
// that sums the events of each SYN_REPORT frame.
#include "RecordingCollector.h"

#include <gtest/gtest.h>

#include <numeric>

namespace pelloro::recording {
namespace {

// Serves as the measured and as the expected value. The table below fills it by position, so a new
// order of the fields would shift its numbers.
struct Totals {
    std::size_t reports = 0;
    std::size_t motion = 0;
    std::int64_t dx = 0;
    std::int64_t dy = 0;
    std::int64_t wheel = 0;
    int presses = 0;
    int releases = 0;
};

Totals totalsOf(const std::vector<input::RawReport>& reports)
{
    Totals totals;
    for (const input::RawReport& report : reports) {
        ++totals.reports;
        totals.motion += report.moved() ? 1 : 0;
        totals.dx += report.dx;
        totals.dy += report.dy;
        totals.wheel += report.wheel;
        // pressed holds one bit for each button, so two buttons pressed in the same report count
        // as two presses.
        totals.presses += std::popcount(report.pressed);
        totals.releases += std::popcount(report.released);
    }
    return totals;
}

TEST(FixtureRecordings, BothLayoutsReadAsTheirFramesSay)
{
    struct Case {
        const char* file;
        // For the PS/2 recording the expected device name is the file's own name, while the touch
        // mouse has a name of its own.
        const char* name;
        Totals totals;
        // Times are kept as recorded and not moved to start at zero: the first file begins at a
        // large absolute time and runs for about 53 seconds, the second begins at 0.
        std::int64_t firstMicros;
        std::int64_t lastMicros;
    };
    const Case cases[] = {
        {"ps2-generic-mouse.events", "ps2-generic-mouse.events", {2707, 2707, -5424, -929, 0, 0, 0},
         1'329'846'856'201'621, 1'329'846'909'186'100},
        {"bluetooth-touch-mouse.events", "Ultrathin Touch Mouse", {375, 349, -319, -7, -9, 6, 6}, 0, 9'663'855},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.file);
        RecordingCollector collector;
        const RecordingOutcome outcome =
            readRecordingFile(std::filesystem::path(PELLORO_TEST_DATA_DIR) / "evemu" / testCase.file, collector);
        ASSERT_TRUE(outcome.ok()) << outcome.readError.message();
        EXPECT_EQ(outcome.format, RecordingFormat::evemu);
        EXPECT_EQ(outcome.skipped, 0u);
        EXPECT_EQ(outcome.overruns, 0u);
        EXPECT_EQ(collector.devices, (std::vector<input::DeviceInfo>{{0, testCase.name}}));
        const Totals totals = totalsOf(collector.reports);
        // The sums are compared one by one, so a failure names the one that is off.
        EXPECT_EQ(totals.reports, testCase.totals.reports);
        EXPECT_EQ(totals.motion, testCase.totals.motion);
        EXPECT_EQ(totals.dx, testCase.totals.dx);
        EXPECT_EQ(totals.dy, testCase.totals.dy);
        EXPECT_EQ(totals.wheel, testCase.totals.wheel);
        EXPECT_EQ(totals.presses, testCase.totals.presses);
        EXPECT_EQ(totals.releases, testCase.totals.releases);
        // front() and back() are undefined on an empty vector, so the test has to end here when
        // nothing was read.
        ASSERT_FALSE(collector.reports.empty());
        EXPECT_EQ(collector.reports.front().timeMicros, testCase.firstMicros);
        EXPECT_EQ(collector.reports.back().timeMicros, testCase.lastMicros);
    }
}

} // namespace
} // namespace pelloro::recording
