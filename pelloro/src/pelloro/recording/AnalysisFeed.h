#pragma once

#include "pelloro/recording/RecordingConsumer.h"
#include "pelloro/sensor/SensorAnalysis.h"

namespace pelloro::recording {

/// Feeds what a recording holds to an analysis as it is read, as a live source
/// would: its devices' names and its reports.
class AnalysisFeed final : public RecordingConsumer {
public:
    explicit AnalysisFeed(sensor::SensorAnalysis& analysis) : _analysis(analysis) {}

    void deviceNamed(const input::DeviceInfo& device) override { _analysis.addDevice(device); }
    void reportsRead(std::span<const input::RawReport> reports) override { _analysis.add(reports); }

private:
    sensor::SensorAnalysis& _analysis;
};

} // namespace pelloro::recording
