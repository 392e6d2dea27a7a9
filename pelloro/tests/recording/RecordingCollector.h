#pragma once

#include "pelloro/recording/RecordingConsumer.h"
#include "pelloro/recording/RecordingReader.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pelloro::recording {

/// Everything a reader handed on, for tests: the devices as named and the
/// reports, with the size of the largest batch.
class RecordingCollector final : public RecordingConsumer {
public:
    void deviceNamed(const input::DeviceInfo& device) override
    {
        devices.push_back(device);
        // A device is named before its first report.
        namedBeforeReports = namedBeforeReports && std::none_of(reports.begin(), reports.end(), [&](const auto& r) {
                                 return r.device == device.index;
                             });
    }
    void reportsRead(std::span<const input::RawReport> batch) override
    {
        largestBatch = std::max(largestBatch, batch.size());
        reports.insert(reports.end(), batch.begin(), batch.end());
    }

    std::vector<input::DeviceInfo> devices;
    std::vector<input::RawReport> reports;
    std::size_t largestBatch = 0;
    bool namedBeforeReports = true;
};

/// `text` read as a recording of a file named "test.events".
inline RecordingOutcome readText(std::string_view text, RecordingCollector& collector)
{
    TextByteStream bytes(text);
    return readRecording(bytes, collector, "test.events");
}

} // namespace pelloro::recording
