/*
 * Builds one run from two interleaved devices, writes it out as JSON and as CSV, reads each file
 * back and expects a stopped run with the same devices and figures. A plain text file read the
 * same way must give no run and name the problem.
 */
#include "pelloro/sensor/SensorCheckFiles.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace pelloro::sensor {
namespace {

void write(const std::filesystem::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

TEST(SensorCheckFiles, AnExportReadsBackAsTheSameRunInEitherFormat)
{
    SensorCheckRun run;
    // The comma and the double quotes in the second name are syntax in CSV, and the quotes in JSON
    // too, so the name survives only if the export escapes it.
    const std::vector<input::DeviceInfo> devices{{0, "USB Optical Mouse"}, {1, "Touchpad, \"Pro\""}};
    run.addDevices(devices);
    std::vector<input::RawReport> reports;
    for (int i = 0; i < 1500; ++i) {
        // Offsets of 0 to 120 µs give intervals of 1020 µs, and of 880 µs where i % 7 falls from 6
        // to 0.
        reports.push_back({.timeMicros = 1'000'000 + i * 1000 + (i % 7) * 20, .device = 0, .dx = i % 2 ? 3 : -3});
        if (i % 8 == 0) {
            reports.push_back({.timeMicros = 1'000'000 + i * 1000 + 500, .device = 1, .dy = 1});
        }
    }
    run.add(reports);
    const harnox::testing::TemporaryFolder folder;
    for (const bool json : {true, false}) {
        SCOPED_TRACE(json ? "json" : "csv");
        const std::filesystem::path path = folder.path() / (json ? "run.json" : "run.csv");
        write(path, sensorCheckExport(run, json));
        const RecordingRun read = readRecordingRun(path);
        ASSERT_TRUE(read.run) << static_cast<int>(read.outcome.problem);
        EXPECT_FALSE(read.run->running()) << "a recording is shown, not measured";
        EXPECT_EQ(read.run->devices(), devices);
        for (const input::DeviceIndex device : {0u, 1u}) {
            EXPECT_EQ(read.run->analysis().figures(device), run.analysis().figures(device));
        }
    }

    const std::filesystem::path notes = folder.path() / "notes.txt";
    write(notes, "not a recording\n");
    const RecordingRun none = readRecordingRun(notes);
    EXPECT_FALSE(none.run);
    EXPECT_EQ(none.outcome.problem, recording::RecordingProblem::notARecording);
}

} // namespace
} // namespace pelloro::sensor
