/*
 * Carries out the analyse command: runCommandLine checks the arguments, reads the file through an
 * AnalysisFeed into a SensorAnalysis, then collects the devices' figures and prints them as one
 * JSON report. Problems become one translated line on standard error instead, and nothing goes to
 * standard output.
 */
#include "pelloro/recording/AnalyseCommand.h"

#include "pelloro/l10n/AppStrings.h"
#include "pelloro/l10n/FillIn.h"
#include "pelloro/recording/AnalysisFeed.h"
#include "pelloro/recording/FiguresJson.h"
#include "pelloro/recording/RecordingReader.h"
#include "pelloro/sensor/SensorAnalysis.h"
#include "harnox/platform/Utf8Path.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace pelloro::recording {
namespace {

constexpr std::string_view analyseOption = "--analyse";

std::string_view formatName(RecordingFormat format)
{
    switch (format) {
    case RecordingFormat::exportCsv:
        return "csv";
    case RecordingFormat::exportJson:
        return "json";
    case RecordingFormat::evemu:
        break;
    }
    return "evemu";
}

} // namespace

std::string recordingProblemLine(const RecordingTexts& texts, std::string_view file, const RecordingOutcome& outcome)
{
    switch (outcome.problem) {
    case RecordingProblem::cannotRead:
        return fillIn(texts.cannotRead, {{"path", file}, {"reason", outcome.readError.message()}});
    case RecordingProblem::empty:
        return fillIn(texts.empty, {{"path", file}});
    // The caller here asks only after a failed outcome; none is listed to complete the switch and
    // shares the general sentence.
    case RecordingProblem::notARecording:
    case RecordingProblem::none:
        break;
    }
    return fillIn(texts.notARecording, {{"path", file}});
}

std::vector<sensor::DeviceFigures> figuresOfEveryDevice(const sensor::SensorAnalysis& analysis)
{
    std::vector<sensor::DeviceFigures> figures;
    for (const input::DeviceIndex device : analysis.devices()) {
        // A device the analysis gives no figures for is left out, so the list can be shorter than
        // devices().
        if (auto one = analysis.figures(device)) {
            figures.push_back(std::move(*one));
        }
    }
    return figures;
}

std::string analysisReportJson(std::string_view file, const RecordingOutcome& outcome,
                               std::span<const sensor::DeviceFigures> devices)
{
    // The ordered type keeps the keys in the order they are set here; the plain json type would
    // sort them by name.
    nlohmann::ordered_json report;
    report["file"] = file;
    report["format"] = formatName(outcome.format);
    report["skipped"] = outcome.skipped;
    report["overruns"] = outcome.overruns;
    report["cut_short"] = outcome.cutShort;
    report["devices"] = devicesJson(devices);
    // The file name may hold bytes that are not UTF-8, on which dump throws by default; replace
    // writes U+FFFD for them.
    return report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::optional<int> runCommandLine(std::span<const std::string> arguments,
                                  const std::function<harnox::HarnoxLocale()>& language, CommandOutput& output)
{
    // The empty check must come first, as front() needs an element.
    if (arguments.empty() || arguments.front() != analyseOption) {
        return std::nullopt;
    }
    const auto texts = [&language]() -> const RecordingTexts& { return appStringsFor(language()).recording(); };
    // Both a missing file and a second one end here: "--analyse a b" makes three arguments.
    if (arguments.size() != 2 || arguments[1].empty()) {
        output.standardError(std::string(texts().usage) + "\n");
        return 1;
    }
    const std::string& file = arguments[1];
    sensor::SensorAnalysis analysis;
    // The feed keeps a reference to the analysis, which therefore has to be declared before it and
    // outlive it.
    AnalysisFeed feed(analysis);
    const RecordingOutcome outcome = readRecordingFile(harnox::pathFromUtf8(file), feed);
    if (!outcome.ok()) {
        output.standardError(recordingProblemLine(texts(), file, outcome) + "\n");
        return 1;
    }
    output.standardOutput(analysisReportJson(file, outcome, figuresOfEveryDevice(analysis)));
    return 0;
}

} // namespace pelloro::recording
