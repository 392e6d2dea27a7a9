/*
 * Checks the export of recorded switch diagnostics as CSV and JSON, from the text built in memory
 * to the file on disk. sample supplies one fixed recording, writeExportFile stores its text
 * through a file system object passed in, and readAll with csvRows or the JSON parser turns the
 * file back into values to compare. Passing the file system in lets FullDisk break the write
 * halfway, so the tests can also check what is left in the folder after a failure.
 */
#include "pelloro/logic/DiagnosticsExport.h"
#include "harnox/platform/Utf8Path.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pelloro {
namespace {

namespace fs = std::filesystem;

// Five events with one fault of each sort: the second press comes 4200 µs after the release,
// within the 60 ms bounce window, and the wheel turns back 20 000 µs after its first notch. The
// only complete hold lasts 80 000 µs.
SwitchDiagnostics sample()
{
    SwitchDiagnostics diagnostics;
    diagnostics.press(SwitchButton::left, 1'700'000'000'000'000);
    diagnostics.release(SwitchButton::left, 1'700'000'000'080'000);
    diagnostics.press(SwitchButton::left, 1'700'000'000'084'200);
    diagnostics.notch(WheelDirection::down, 1'700'000'000'100'000);
    diagnostics.notch(WheelDirection::up, 1'700'000'000'120'000);
    return diagnostics;
}

std::string readAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Splits at each comma and knows no quoting, so it suits only cells without commas or line breaks.
// Trailing empty cells are kept: a line ending in two commas yields two empty strings, as the
// first event's row needs.
std::vector<std::vector<std::string>> csvRows(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Starts with one empty cell, so that back() is valid from the first character on.
        std::vector<std::string> cells(1);
        for (const char c : line) {
            if (c == ',') {
                cells.emplace_back();
            } else {
                cells.back() += c;
            }
        }
        rows.push_back(cells);
    }
    return rows;
}

/// The system's file operations, with the write failing like a full disk.
class FullDisk final : public harnox::SettingsFileSystem {
public:
    harnox::SettingsFileContent readRegularFile(const fs::path& path, std::size_t limit) override
    {
        return system->readRegularFile(path, limit);
    }
    void createDurably(const fs::path& path, std::string_view content) override
    {
        // Half the content reaches the file before the device runs out of room.
        std::ofstream(path, std::ios::binary) << content.substr(0, content.size() / 2);
        // The stream above is a temporary and is closed at the end of its statement, so the
        // half-written file is really on disk when this is thrown.
        throw fs::filesystem_error("cannot write", path, std::make_error_code(std::errc::no_space_on_device));
    }
    void replace(const fs::path& from, const fs::path& to) override { system->replace(from, to); }
    void copyOver(const fs::path& from, const fs::path& to) override { system->copyOver(from, to); }
    // Forwarded to the real system, so that a clean-up after the failed write shows in the folder.
    void remove(const fs::path& path) override { system->remove(path); }
    std::uint64_t processId() override { return system->processId(); }
    bool processIsRunning(std::uint64_t id) override { return system->processIsRunning(id); }

    std::shared_ptr<harnox::SettingsFileSystem> system = harnox::systemSettingsFileSystem();
};

TEST(DiagnosticsExport, CsvAndJsonWrittenToANonAsciiPathReadBackAsRecorded)
{
    const harnox::testing::TemporaryFolder folder;
    const SwitchDiagnostics diagnostics = sample();
    const auto files = harnox::systemSettingsFileSystem();
    const fs::path csvPath = harnox::pathFromUtf8(folder.text("Prüfung Maus 鼠标.csv"));
    const fs::path jsonPath = harnox::pathFromUtf8(folder.text("Prüfung Maus 鼠标.json"));
    // The result is empty on success and holds a value on failure, hence ASSERT_FALSE for a write
    // that must work.
    ASSERT_FALSE(writeExportFile(csvPath, diagnosticsCsv(diagnostics), *files));
    ASSERT_FALSE(writeExportFile(jsonPath, diagnosticsJson(diagnostics), *files));

    const auto rows = csvRows(readAll(csvPath));
    // The header and one row for each of the five events.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"time_us", "source", "action", "gap_us", "flag"}));
    // The first event has nothing before it, so its gap is an empty cell and not 0.
    EXPECT_EQ(rows[1], (std::vector<std::string>{"1700000000000000", "left", "down", "", ""}));
    EXPECT_EQ(rows[3], (std::vector<std::string>{"1700000000084200", "left", "down", "4200", "chatter"}));
    EXPECT_EQ(rows[5], (std::vector<std::string>{"1700000000120000", "wheel", "notch-up", "20000", "reversal"}));

    const auto json = nlohmann::json::parse(readAll(jsonPath));
    EXPECT_EQ(json["bounceWindowMs"], 60);
    EXPECT_EQ(json["buttons"]["left"]["chatter"], 1);
    EXPECT_EQ(json["buttons"]["left"]["shortestBounceUs"], 4200);
    EXPECT_EQ(json["buttons"]["left"]["medianHoldUs"], 80000);
    // No hold was recorded for this button; null keeps that apart from a hold of 0 µs.
    EXPECT_TRUE(json["buttons"]["back"]["medianHoldUs"].is_null());
    EXPECT_EQ(json["wheel"]["reversals"], 1);
    ASSERT_EQ(json["events"].size(), 5u);
    EXPECT_TRUE(json["events"][0]["gapUs"].is_null());
    EXPECT_EQ(json["events"][2]["flag"], "chatter");
    EXPECT_EQ(json["events"][2]["timeUs"], 1'700'000'000'084'200);
    EXPECT_TRUE(json["events"][1]["flag"].is_null());
    // Called without a second argument, the export names no mouse and gives the window's events as
    // the time source.
    EXPECT_TRUE(json["device"].is_null());
    EXPECT_EQ(json["timedBy"], "window-events");
}

TEST(DiagnosticsExport, JsonSaysWhichMouseAndWhichSourceEvenForANameThatIsNoUtf8)
{
    const auto named = nlohmann::json::parse(
        diagnosticsJson(sample(), {.device = "USB Optical Mouse", .timedBy = input::SourceKind::kernelEvents}));
    EXPECT_EQ(named["device"], "USB Optical Mouse");
    EXPECT_EQ(named["timedBy"], "kernel-events");
    const auto garbled = nlohmann::json::parse(
        diagnosticsJson(sample(), {.device = "Maus \xff\xfe", .timedBy = input::SourceKind::x11Raw}));
    // The bytes FF and FE occur in no valid UTF-8 text. Each becomes one replacement character, so
    // the export still parses and the readable part of the name survives.
    EXPECT_EQ(garbled["device"], "Maus \uFFFD\uFFFD");
    EXPECT_EQ(garbled["timedBy"], "x11-raw");
}

TEST(DiagnosticsExport, AFailedWriteLeavesNoPartialFileAndKeepsAnOlderExport)
{
    const harnox::testing::TemporaryFolder folder;
    const fs::path target = folder.path() / "log.csv";
    std::ofstream(target, std::ios::binary) << "older export\n";
    FullDisk full;
    const auto failure = writeExportFile(target, diagnosticsCsv(sample()), full);
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->empty());
    // The content must go to another path first: createDurably above truncates what it opens, so
    // aiming it at the target would already have destroyed the older export.
    EXPECT_EQ(readAll(target), "older export\n");
    // A default-constructed directory_iterator is the end, so the distance is the number of
    // entries, and the one left is the older export.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
        << "the temporary file is gone";

    // A folder that does not exist (or cannot be written) fails the same way.
    const auto files = harnox::systemSettingsFileSystem();
    EXPECT_TRUE(writeExportFile(folder.path() / "missing" / "log.json", "{}", *files));
    // The export doesn't create the parent folder either.
    EXPECT_FALSE(fs::exists(folder.path() / "missing"));
}

} // namespace
} // namespace pelloro
