/*
 * Runs the command line in process with captured output and checks the exit code, both streams and
 * how often the language was asked for. An empty code means that the arguments are no command, 1
 * goes with a single line on the error stream, and 0 goes with a JSON report on standard output.
 * Every run has a result of its own, so nothing carries over between them. The report's figures
 * are checked on a generated export with known intervals and on two recorded files.
 */
#include "pelloro/recording/AnalyseCommand.h"

#include "pelloro/recording/ReportExport.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pelloro::recording {
namespace {

using harnox::HarnoxLocale;

struct Captured final : CommandOutput {
    // Appends, so a text that arrives in several pieces compares equal to the same text in one
    // piece.
    void standardOutput(std::string_view text) override { out += text; }
    void standardError(std::string_view text) override { error += text; }
    std::string out;
    std::string error;
};

struct CommandRun {
    // Empty when runCommandLine does not take the arguments, which is different from the exit code
    // 0 of a report.
    std::optional<int> code;
    Captured captured;
    // Counts the calls of the locale callback: one is expected for an error line and none for a
    // report.
    int languageAsked = 0;
};

CommandRun run(const std::vector<std::string>& arguments, HarnoxLocale locale = HarnoxLocale::en)
{
    CommandRun result;
    result.code = runCommandLine(
        arguments,
        [&result, locale] {
            ++result.languageAsked;
            return locale;
        },
        result.captured);
    return result;
}

std::string recording(const char* name)
{
    return (std::filesystem::path(PELLORO_TEST_DATA_DIR) / "evemu" / name).string();
}

TEST(AnalyseCommand, OtherArgumentsAreNoCommand)
{
    // --analyse counts only as the first argument, so it is no command behind "x", and neither is
    // the form with a single dash.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {}, {"--other"}, {"mouse.events"}, {"-analyse", "x"}, {"x", "--analyse", "y"}}) {
        const CommandRun result = run(arguments);
        EXPECT_FALSE(result.code.has_value()) << arguments.size();
        EXPECT_EQ(result.captured.out + result.captured.error, "");
    }
}

TEST(AnalyseCommand, SaysInOneLineOfTheLanguageWhyThereIsNoReport)
{
    harnox::testing::TemporaryFolder folder;
    const std::string garbage = folder.text("garbage.events");
    std::ofstream(garbage) << "no recording\n";
    const std::string empty = folder.text("empty.events");
    // Opening the stream creates the file without a byte in it, and the temporary closes it at the
    // end of the statement.
    std::ofstream(empty).flush();
    const std::string missing = folder.text("missing.events");
    // Taken from the standard library, so the expected line follows the platform's own wording of
    // the error.
    const std::string missingReason = std::make_error_code(std::errc::no_such_file_or_directory).message();
    struct Case {
        std::vector<std::string> arguments;
        HarnoxLocale locale;
        std::string line;
    };
    // An empty file name gets the usage line, just as no name and two names do.
    const Case cases[] = {
        {{"--analyse"}, HarnoxLocale::en, "Usage: pelloro --analyse FILE"},
        {{"--analyse", "a", "b"}, HarnoxLocale::de, "Aufruf: pelloro --analyse DATEI"},
        {{"--analyse", ""}, HarnoxLocale::en, "Usage: pelloro --analyse FILE"},
        {{"--analyse", missing}, HarnoxLocale::en, "Cannot read " + missing + ": " + missingReason + "."},
        {{"--analyse", empty}, HarnoxLocale::ja, empty + " は空です。"},
        {{"--analyse", garbage}, HarnoxLocale::en,
         garbage + " is not a recording: neither kernel input events in evemu\u2019s text format nor an export of "
                   "the sensor check."},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.line);
        const CommandRun result = run(testCase.arguments, testCase.locale);
        EXPECT_EQ(result.code, std::optional(1));
        EXPECT_EQ(result.captured.out, "");
        EXPECT_EQ(result.captured.error, testCase.line + "\n");
        EXPECT_EQ(result.languageAsked, 1);
    }
}

TEST(AnalyseCommand, PrintsTheReportOfAnExportWithoutAskingForTheLanguage)
{
    harnox::testing::TemporaryFolder folder;
    std::vector<input::RawReport> reports;
    // 1001 reports at steps of 1000 µs make 1000 intervals over exactly one second, hence the rate
    // of 1000.0 Hz, the median of 1.0 ms and no jitter.
    for (int i = 0; i < 1001; ++i) {
        reports.push_back({.timeMicros = 5'000'000 + i * 1000, .device = 2, .dx = 1});
    }
    const std::string file = folder.text("export.csv");
    // The last line is no report. It is counted in "skipped" and does not make the command fail.
    std::ofstream(file) << reportsCsv(std::vector<input::DeviceInfo>{{2, "USB Mouse"}}, reports) << "garbage\n";

    const CommandRun result = run({"--analyse", file});
    EXPECT_EQ(result.code, std::optional(0));
    EXPECT_EQ(result.captured.error, "");
    EXPECT_EQ(result.languageAsked, 0);
    const auto report = nlohmann::json::parse(result.captured.out);
    EXPECT_EQ(report["file"], file);
    EXPECT_EQ(report["format"], "csv");
    EXPECT_EQ(report["skipped"], 1);
    ASSERT_EQ(report["devices"].size(), 1u);
    const auto& device = report["devices"][0];
    EXPECT_EQ(device["device"], 2);
    EXPECT_EQ(device["name"], "USB Mouse");
    EXPECT_EQ(device["reports"], 1001);
    EXPECT_EQ(device["rate_hz"], 1000.0);
    EXPECT_EQ(device["nominal_hz"], 1000);
    EXPECT_EQ(device["median_interval_ms"], 1.0);
    EXPECT_EQ(device["jitter_ms"], 0.0);
    EXPECT_EQ(device["missed"], 0);
    EXPECT_EQ(device["bunched"], 0);
}

// The figures of the two recordings of real mice, against figures worked out by
// a separate script from the same frames: motion reports, bursts split at
// intervals over four times the median interval (or of a second or more), the
// rate as the bursts' intervals over their duration, the lower median, the
// median absolute deviation and the 1st to 99th percentile (nearest rank). The
// analysis knows intervals above 2 ms to within 0.05 % (6 µs at 12 ms), hence
// the tolerances.
TEST(AnalyseCommand, TheRecordingsOfRealMiceGiveTheFiguresWorkedOutByHand)
{
    struct Case {
        const char* file;
        const char* name;
        // Counts motion reports only: the touch mouse's file holds 375 reports, and 349 of them
        // moved.
        int reports;
        double rateHz;
        double medianMs;
        double madMs;
        double spreadMs;
    };
    const Case cases[] = {
        {"ps2-generic-mouse.events", "ps2-generic-mouse.events", 2707, 74.4408, 12.008, 0.073, 27.031},
        {"bluetooth-touch-mouse.events", "Ultrathin Touch Mouse", 349, 84.3955, 11.252, 0.025, 11.470},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.file);
        const CommandRun result = run({"--analyse", recording(testCase.file)});
        // Leaves the test when the command failed, because parsing an empty output as JSON would
        // throw and hide the error text printed here.
        ASSERT_EQ(result.code, std::optional(0)) << result.captured.error;
        const auto report = nlohmann::json::parse(result.captured.out);
        EXPECT_EQ(report["format"], "evemu");
        EXPECT_EQ(report["skipped"], 0);
        ASSERT_EQ(report["devices"].size(), 1u);
        const auto& device = report["devices"][0];
        EXPECT_EQ(device["name"], testCase.name);
        EXPECT_EQ(device["reports"], testCase.reports);
        EXPECT_EQ(device["nominal_hz"], nullptr) << "neither mouse polls at a USB rate";
        EXPECT_NEAR(device["rate_hz"].get<double>(), testCase.rateHz, 0.01);
        EXPECT_NEAR(device["median_interval_ms"].get<double>(), testCase.medianMs, 0.008);
        EXPECT_NEAR(device["jitter_ms"].get<double>(), testCase.madMs, 0.008);
        EXPECT_NEAR(device["jitter_spread_ms"].get<double>(), testCase.spreadMs, 0.03);
        EXPECT_EQ(device["missed"], 0);
        EXPECT_EQ(device["bunched"], 0);
    }
}

} // namespace
} // namespace pelloro::recording
