/*
 * Writes reports as CSV and JSON, reads them back through a collector and expects the same devices
 * and reports, then gives the readers damaged input. The devices and reports at the top are shared
 * by several tests, and some of these spell out the exported text, so a change to the data needs a
 * change there too. Damage has two outcomes: a bad row or array element is skipped and counted,
 * while JSON that breaks off or exceeds a bound ends the reading, keeps the reports before that
 * point and is marked as cut short.
 */
#include "RecordingCollector.h"

#include "pelloro/logic/DiagnosticsExport.h"
#include "pelloro/recording/JsonCharacters.h"
#include "pelloro/recording/ReportDelivery.h"
#include "pelloro/recording/ReportExport.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace pelloro::recording {
namespace {

using input::DeviceInfo;
using input::RawReport;
namespace button = input::buttonBit;
namespace flag = input::reportFlag;

// The second name holds quotes, a comma and characters outside ASCII, so it needs quoting in CSV
// and escaping in JSON. The indices 0 and 7 leave a gap, so a position in the list cannot pass for
// a device index.
const std::vector<DeviceInfo> devices = {
    {0, "USB Optical Mouse"},
    {7, "Mouse \"Pro\", wireless \xe2\x80\x94 \xe6\x97\xa5\xe6\x9c\xac"},
};

// Covers the edges of the fields: a negative time, times out of order, and the smallest and
// largest int as movement. The smallest is spelled -2147483647 - 1 because 2147483648 does not fit
// an int before the minus sign applies.
const std::vector<RawReport> reports = {
    {.timeMicros = 1'000, .device = 0, .dx = 3, .dy = -1},
    {.timeMicros = 1'500, .device = 0, .pressed = button::left},
    {.timeMicros = 2'000, .device = 7, .released = button::left | button::back, .wheel = -1, .flags = flag::background},
    {.timeMicros = -5, .device = 7, .dx = -2'147'483'647 - 1, .dy = 2'147'483'647, .hwheel = 32'767},
    {.timeMicros = 9'000'000'000'000'000, .device = 0, .pressed = button::forward | button::middle,
     .flags = flag::absolute},
};

// Gives every device the same fixed figures, which are not computed from the reports. They have
// more decimals than the export keeps, so the rounding shows: 999.504 is written as 999.5 and
// 1.0004 as 1.0.
std::vector<sensor::DeviceFigures> figuresOf(const std::vector<DeviceInfo>& named)
{
    std::vector<sensor::DeviceFigures> figures;
    for (const DeviceInfo& device : named) {
        sensor::DeviceFigures one;
        one.device = device.index;
        one.name = device.name;
        one.reports = 2;
        one.rateHz = 999.504;
        one.nominalHz = 1000;
        one.medianIntervalMs = 1.0004;
        one.histogram = {250, {0, 2, 0}};
        figures.push_back(one);
    }
    return figures;
}

TEST(ReportExport, CsvReadsBackAsTheSameReportsAndNames)
{
    const std::string csv = reportsCsv(devices, reports);
    // Movement and wheel are written as 0 when there is none, but buttons and flags as empty
    // fields. Quotes inside a name are doubled.
    EXPECT_TRUE(csv.starts_with("time_us,device,name,dx,dy,pressed,released,wheel,hwheel,flags\n"
                                "1000,0,USB Optical Mouse,3,-1,,,0,0,\n"
                                "1500,0,USB Optical Mouse,0,0,left,,0,0,\n"
                                "2000,7,\"Mouse \"\"Pro\"\", wireless"))
        << csv;
    // Two buttons released together share one field, joined by a plus sign, so the number of
    // fields stays the same.
    EXPECT_NE(csv.find(",0,0,,left+back,-1,0,background\n"), std::string::npos) << csv;

    RecordingCollector collector;
    const RecordingOutcome outcome = readText(csv, collector);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.format, RecordingFormat::exportCsv);
    EXPECT_EQ(outcome.skipped, 0u);
    EXPECT_EQ(collector.devices, devices);
    EXPECT_EQ(collector.reports, reports);
}

TEST(ReportExport, JsonHoldsTheFiguresAndReadsBackAsTheSameReportsAndNames)
{
    const std::string json = reportsJson(figuresOf(devices), reports);
    const auto document = nlohmann::json::parse(json);
    EXPECT_EQ(document["format"], "pelloro-sensor-reports");
    EXPECT_EQ(document["version"], 1);
    ASSERT_EQ(document["devices"].size(), 2u);
    EXPECT_EQ(document["devices"][1]["name"], devices[1].name);
    EXPECT_EQ(document["devices"][0]["rate_hz"], 999.5);
    EXPECT_EQ(document["devices"][0]["median_interval_ms"], 1.0);
    // figuresOf sets no jitter, and a figure without a value is written as null, not as 0.
    EXPECT_EQ(document["devices"][0]["jitter_ms"], nullptr);
    ASSERT_EQ(document["reports"].size(), reports.size());
    // Unlike dx and dy, which are written even when 0, the members for pressed buttons and the
    // horizontal wheel are left out when they have nothing to say. Comparing parsed values ignores
    // the order of members and the spacing.
    EXPECT_EQ(document["reports"][2], nlohmann::json::parse(R"({"time_us": 2000, "device": 7, "dx": 0, "dy": 0,
        "released": ["left", "back"], "wheel": -1, "flags": ["background"]})"));
    // Parsing hides the layout, so the text is searched as well: a report stands on one line of
    // its own, indented by four spaces.
    EXPECT_NE(json.find("\n    {\"time_us\": 1000, \"device\": 0, \"dx\": 3, \"dy\": -1},\n"), std::string::npos) << json;

    RecordingCollector collector;
    const RecordingOutcome outcome = readText(json, collector);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.format, RecordingFormat::exportJson);
    EXPECT_FALSE(outcome.cutShort);
    EXPECT_EQ(collector.devices, devices);
    EXPECT_EQ(collector.reports, reports);
    // Both lists would look the same if the reports had come first, so the order is checked
    // separately.
    EXPECT_TRUE(collector.namedBeforeReports);

    // Without any report.
    RecordingCollector empty;
    // The names come through without a single report to refer to them.
    ASSERT_TRUE(readText(reportsJson(figuresOf(devices), {}), empty).ok());
    EXPECT_EQ(empty.devices, devices);
}

TEST(ReportExport, ExportsWrittenWholeOrNotAtAllReadBackFromTheirFiles)
{
    harnox::testing::TemporaryFolder folder;
    const auto files = harnox::systemSettingsFileSystem();
    const std::pair<std::string, std::string> exports[] = {
        {"reports.csv", reportsCsv(devices, reports)},
        {"reports.json", reportsJson(figuresOf(devices), reports)},
    };
    for (const auto& [name, content] : exports) {
        SCOPED_TRACE(name);
        const auto path = folder.path() / name;
        // An empty result means that the file was written. Anything else ends the test before the
        // file is read.
        ASSERT_EQ(writeExportFile(path, content, *files), std::nullopt);
        RecordingCollector collector;
        ASSERT_TRUE(readRecordingFile(path, collector).ok());
        EXPECT_EQ(collector.devices, devices);
        EXPECT_EQ(collector.reports, reports);
    }
}

TEST(ReportExport, CsvLinesThatAreNoReportArePassedOver)
{
    // The header and the first row end in CR LF, the other rows in LF alone, and both are accepted
    // in the same text.
    const std::string header = std::string(reportsCsvHeader) + "\r\n";
    const std::string rows = "10,0,Mouse,1,0,,,0,0,\r\n"
                             "11,0,Mouse,1,0,,,0,0\n"          // a field missing
                             "12,0,Mouse,1,0,,,0,0,,\n"        // one too many
                             "13,0,Mouse,1,0,thumb,,0,0,\n"    // no such button
                             "14,0,Mouse,1,0,left+,,0,0,\n"    // a name missing
                             "15,0,Mouse,1,0,,,40000,0,\n"     // beyond a wheel's range
                             "16,-1,Mouse,1,0,,,0,0,\n"        // no device index
                             "1e3,0,Mouse,1,0,,,0,0,\n"        // no whole number
                             "17,0,\"Mou\"se,1,0,,,0,0,\n"     // text after a quotation
                             "18,0,\"Mouse,1,0,,,0,0,\n"       // a quotation not closed
                             "\n"
                             "19,0,,2,0,,,0,0,\n";
    RecordingCollector collector;
    const RecordingOutcome outcome = readText(header + rows, collector);
    ASSERT_TRUE(outcome.ok());
    // The nine are the rows with a remark beside them. The blank line is not counted, and the
    // quotation left open ends with its line, so the row at 19 is still read, even with an empty
    // name.
    EXPECT_EQ(outcome.skipped, 9u);
    EXPECT_EQ(collector.reports, (std::vector<RawReport>{{.timeMicros = 10, .dx = 1}, {.timeMicros = 19, .dx = 2}}));
}

TEST(ReportExport, AJsonDocumentCutShortGivesTheReportsBeforeTheCut)
{
    const std::string json = reportsJson(figuresOf(devices), reports);
    // Finds the fourth report by its negative time. Twenty characters from there end inside the
    // word "device", so three reports are complete and the fourth must not be delivered in part.
    const std::size_t cut = json.find("{\"time_us\": -5");
    RecordingCollector collector;
    const RecordingOutcome outcome = readText(json.substr(0, cut + 20), collector);
    ASSERT_TRUE(outcome.ok());
    EXPECT_TRUE(outcome.cutShort);
    EXPECT_EQ(collector.reports, std::vector<RawReport>(reports.begin(), reports.begin() + 3));
}

TEST(ReportExport, JsonThatIsNoExportOrBreaksItsBoundsIsRefusedOrCutShort)
{
    // Leaves the array of reports open. The cases built on it put one good report first, which has
    // to survive whatever follows.
    const std::string head = R"({"format": "pelloro-sensor-reports", "version": 1, "reports": [)";
    const std::string good = R"({"time_us": 1, "device": 0, "dx": 1, "dy": 0})";
    struct Case {
        const char* name;
        std::string text;
        // Stays none when a text is recognised by its format and breaks off later; then cutShort
        // alone tells of it.
        RecordingProblem problem;
        // Text behind the closing brace is not a cut, because the document was complete before it.
        bool cutShort;
        std::uint64_t reports;
        std::uint64_t skipped;
    };
    // The format has to be the first member, so the same value behind "reports" is refused. In the
    // case with members of the wrong kind, nine elements are skipped, among them the bare 8 and
    // [9]; the last one counts in spite of its unknown members and makes 2 reports with the good
    // one. Breaking a bound is no skip: reading ends there, so skipped stays 0.
    const Case cases[] = {
        {"format not first", R"({"reports": [], "format": "pelloro-sensor-reports"})", RecordingProblem::notARecording,
         false, 0, 0},
        {"another format", R"({"format": "other"})", RecordingProblem::notARecording, false, 0, 0},
        {"format not text", R"({"format": 1})", RecordingProblem::notARecording, false, 0, 0},
        {"members of the wrong kind",
         head + good + R"(, {"time_us": 2.5, "device": 0}, {"time_us": 3, "device": "0"}, {"device": 0},
            {"time_us": 4, "device": 0, "dx": 2147483648}, {"time_us": 5, "device": 0, "pressed": ["thumb"]},
            {"time_us": 6, "device": 0, "dy": {"x": 1}}, {"time_us": 7, "device": 0, "flags": 1}, 8, [9],
            {"time_us": 10, "device": 0, "extra": [1, {"dx": "x"}], "note": "kept"}]})",
         RecordingProblem::none, false, 2, 9},
        {"nested too deep", head + good + R"(, {"time_us": 2, "device": 0, "x": [[[[[[1]]]]]]}]})",
         RecordingProblem::none, true, 1, 0},
        {"a string beyond the token bound",
         head + good + R"(, {"time_us": 2, "device": 0, "x": ")" + std::string(JsonCharacters::maxTokenBytes + 1, 'x') +
             R"("}]})",
         RecordingProblem::none, true, 1, 0},
        {"a number beyond the token bound",
         head + good + R"(, {"time_us": )" + std::string(JsonCharacters::maxTokenBytes + 1, '1') + "}]}",
         RecordingProblem::none, true, 1, 0},
        {"not JSON after a while", head + good + ", garbage", RecordingProblem::none, true, 1, 0},
        {"trailing text after the document", head + good + "]} and more", RecordingProblem::none, false, 1, 0},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        RecordingCollector collector;
        const RecordingOutcome outcome = readText(testCase.text, collector);
        EXPECT_EQ(outcome.problem, testCase.problem);
        EXPECT_EQ(outcome.cutShort, testCase.cutShort);
        EXPECT_EQ(outcome.reports, testCase.reports);
        EXPECT_EQ(outcome.skipped, testCase.skipped);
    }
}

TEST(ReportExport, AFileNamesNoMoreDevicesThanTheBound)
{
    std::string csv = std::string(reportsCsvHeader) + "\n";
    // Each row brings a new device with one report, and the loop has to run past maxDevices to
    // reach the bound. Rows of further devices are skipped rather than delivered without a name,
    // so reports and skipped add up to 100.
    for (int device = 0; device < 100; ++device) {
        csv += std::to_string(device) + "," + std::to_string(device) + ",Mouse " + std::to_string(device) +
               ",1,0,,,0,0,\n";
    }
    RecordingCollector collector;
    const RecordingOutcome outcome = readText(csv, collector);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(collector.devices.size(), ReportDelivery::maxDevices);
    EXPECT_EQ(outcome.reports, ReportDelivery::maxDevices);
    EXPECT_EQ(outcome.skipped, 100 - ReportDelivery::maxDevices);
}

} // namespace
} // namespace pelloro::recording
