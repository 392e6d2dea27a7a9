// Feeds arbitrary bytes to the recording reader (evemu's text format, the CSV
// and the JSON export, told apart as a file is), then writes what it read as
// both exports and reads those back. Nothing may crash or grow without bound;
// the reader keeps its promises (no more devices than the bound, each named
// with safe text before its first report, batches of bounded size); and an
// export always reads back as exactly the reports and names it was made of.
#include "pelloro/recording/DeviceName.h"
#include "pelloro/recording/RecordingReader.h"
#include "pelloro/recording/ReportDelivery.h"
#include "pelloro/recording/ReportExport.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

namespace {

using namespace pelloro;
using namespace pelloro::recording;

class Collector final : public RecordingConsumer {
public:
    void deviceNamed(const input::DeviceInfo& device) override
    {
        if (names.contains(device.index) || device.name.empty() || deviceNameFrom(device.name) != device.name) {
            std::abort(); // named twice, or with text that is not safe
        }
        names.emplace(device.index, device.name);
        order.push_back(device);
    }
    void reportsRead(std::span<const input::RawReport> batch) override
    {
        if (batch.empty() || batch.size() > ReportDelivery::batchSize) {
            std::abort();
        }
        for (const input::RawReport& report : batch) {
            if (!names.contains(report.device)) {
                std::abort(); // a report before its device's name
            }
            if (reports.size() < maxKept) {
                reports.push_back(report);
            }
        }
        total += batch.size();
    }

    static constexpr std::size_t maxKept = 20000;
    std::map<input::DeviceIndex, std::string> names;
    std::vector<input::DeviceInfo> order;
    std::vector<input::RawReport> reports;
    std::uint64_t total = 0;
};

Collector readBack(const std::string& text)
{
    Collector collector;
    TextByteStream bytes(text);
    const RecordingOutcome outcome = readRecording(bytes, collector, "export");
    if (!outcome.ok() || outcome.skipped != 0 || outcome.cutShort) {
        std::abort(); // an export that does not read back whole
    }
    return collector;
}

/// The names of the devices that have reports.
std::map<input::DeviceIndex, std::string> reportingNames(const Collector& collector)
{
    std::map<input::DeviceIndex, std::string> names;
    for (const input::RawReport& report : collector.reports) {
        names.emplace(report.device, collector.names.at(report.device));
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Collector first;
    TextByteStream bytes(input);
    const RecordingOutcome outcome = readRecording(bytes, first, "fuzzed.events");
    if (first.names.size() > ReportDelivery::maxDevices || outcome.reports != first.total) {
        std::abort();
    }
    if (!outcome.ok() || first.total > Collector::maxKept) {
        return 0;
    }

    const Collector fromCsv = readBack(reportsCsv(first.order, first.reports));
    if (fromCsv.reports != first.reports || reportingNames(fromCsv) != reportingNames(first)) {
        std::abort();
    }

    std::vector<sensor::DeviceFigures> figures;
    for (const input::DeviceInfo& device : first.order) {
        sensor::DeviceFigures one;
        one.device = device.index;
        one.name = device.name;
        figures.push_back(one);
    }
    const Collector fromJson = readBack(reportsJson(figures, first.reports));
    if (fromJson.reports != first.reports || fromJson.names != first.names) {
        std::abort();
    }
    return 0;
}
