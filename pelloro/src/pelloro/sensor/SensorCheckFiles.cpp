/*
 * Converts between a run and a recording: the export flattens the run's ring of reports for the
 * JSON or CSV writer, and the import lets the reader push devices and reports through an adapter
 * into a fresh run, handed over only when reading succeeded.
 */
#include "pelloro/sensor/SensorCheckFiles.h"

#include "pelloro/recording/AnalyseCommand.h"
#include "pelloro/recording/RecordingConsumer.h"
#include "pelloro/recording/RecordingReader.h"
#include "pelloro/recording/ReportExport.h"

#include <vector>

namespace pelloro::sensor {
namespace {

/// Hands what a recording holds to a run as it is read, as a live source would.
class RunFeed final : public recording::RecordingConsumer {
public:
    explicit RunFeed(SensorCheckRun& run) : _run(run) {}

    void deviceNamed(const input::DeviceInfo& device) override
    {
        _run.addDevices(std::span<const input::DeviceInfo>(&device, 1));
    }
    void reportsRead(std::span<const input::RawReport> reports) override { _run.add(reports); }

private:
    SensorCheckRun& _run;
};

} // namespace

std::string sensorCheckExport(const SensorCheckRun& run, bool json)
{
    // The figures cover the whole run, the list only its latest reports: after 200,000 added, JSON
    // carries 131,072 of them beside figures counted over all.
    std::vector<input::RawReport> reports;
    reports.reserve(run.reports().size());
    for (std::size_t i = 0; i < run.reports().size(); ++i) {
        reports.push_back(run.reports().oldest(i));
    }
    if (json) {
        return recording::reportsJson(recording::figuresOfEveryDevice(run.analysis()), reports);
    }
    return recording::reportsCsv(run.devices(), reports);
}

RecordingRun readRecordingRun(const std::filesystem::path& path)
{
    auto run = std::make_unique<SensorCheckRun>();
    RunFeed feed(*run);
    RecordingRun read{.run = nullptr, .outcome = recording::readRecordingFile(path, feed)};
    if (read.outcome.ok()) {
        // Stopped only after reading, because a stopped run ignores the reports it is given;
        // stopping keeps the figures.
        run->setRunning(false);
        read.run = std::move(run);
    }
    return read;
}

} // namespace pelloro::sensor
