#pragma once

#include "pelloro/recording/RecordingOutcome.h"
#include "pelloro/sensor/SensorCheckRun.h"

#include <filesystem>
#include <memory>
#include <string>

namespace pelloro::sensor {

/// The sensor check's export of `run`: its kept reports (the latest
/// `SensorCheckRun::keptReports`) with every device's figures as JSON
/// (`recording::reportsJson`), or the reports alone as CSV
/// (`recording::reportsCsv`). Either is a recording the sensor check and
/// `pelloro --analyse` read back.
std::string sensorCheckExport(const SensorCheckRun& run, bool json);

/// A recording read into a run of its own, as if it had come live.
struct RecordingRun {
    /// Stopped once read; null when the file gave no recording.
    std::unique_ptr<SensorCheckRun> run;
    recording::RecordingOutcome outcome;
};

/// Reads the recording at `path` (any format `readRecordingFile` reads) into a
/// new run, so that the run shown stays as it is when the file is no recording.
RecordingRun readRecordingRun(const std::filesystem::path& path);

} // namespace pelloro::sensor
