#pragma once

#include "pelloro/l10n/AppStrings.h"
#include "pelloro/recording/RecordingOutcome.h"
#include "pelloro/sensor/SensorAnalysis.h"
#include "pelloro/sensor/SensorFigures.h"
#include "harnox/app/HarnoxLocale.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelloro::recording {

/// Where a command's text goes (UTF-8).
class CommandOutput {
public:
    virtual ~CommandOutput() = default;
    virtual void standardOutput(std::string_view text) = 0;
    virtual void standardError(std::string_view text) = 0;
};

/// The product's command line, carried out without the interface:
///
///   pelloro --analyse FILE
///
/// reads the recording FILE (`readRecordingFile`: evemu's text format or the
/// sensor check's exports), analyses it as if it came live and prints the
/// report (`analysisReportJson`) on standard output: exit code 0. A file that
/// cannot be read, is empty or is no recording, and `--analyse` without exactly
/// one file after it, give one line on standard error, in the language
/// `language` names (asked only then): exit code 1.
///
/// None when the arguments are no command (the first is not "--analyse"): the
/// program then starts as usual, ignoring them.
std::optional<int> runCommandLine(std::span<const std::string> arguments,
                                  const std::function<harnox::HarnoxLocale()>& language, CommandOutput& output);

/// The report of `pelloro --analyse`, a JSON document with fixed English keys:
///   {
///     "file": "mouse.events",       the file as it was named
///     "format": "evemu",            or "csv", "json": the sensor check's exports
///     "skipped": 0,                 lines (or reports) passed over as not understood
///     "overruns": 0,                overruns of the kernel's buffer in the recording
///     "cut_short": false,           the file ends in the middle of its content
///     "devices": [ ... ]            every device's figures (`deviceFiguresJson`)
///   }
std::string analysisReportJson(std::string_view file, const RecordingOutcome& outcome,
                               std::span<const sensor::DeviceFigures> devices);

/// The one sentence that says why `file` gave no recording (it cannot be read,
/// is empty, or is no recording), as the command prints it and the sensor check
/// shows it.
std::string recordingProblemLine(const RecordingTexts& texts, std::string_view file, const RecordingOutcome& outcome);

/// The figures of every device `analysis` has seen, in its order.
std::vector<sensor::DeviceFigures> figuresOfEveryDevice(const sensor::SensorAnalysis& analysis);

} // namespace pelloro::recording
