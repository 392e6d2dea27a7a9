#pragma once

#include "pelloro/input/RawReport.h"
#include "pelloro/logic/RingBuffer.h"
#include "pelloro/sensor/CpiMeasurement.h"
#include "pelloro/sensor/SensorAnalysis.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pelloro::sensor {

/// What the sensor check shows: the report-rate analysis and the CPI
/// measurement of one stream of reports (a live source's, or a recording's), the
/// devices named in it, the device shown, and the latest reports for an export.
///
/// A run measures while it is running; stopped, it keeps its figures and ignores
/// what comes. The device shown is the most active one until the user picks one;
/// the CPI measurement counts the device shown. Memory is bounded: the analysis'
/// own, and the latest `keptReports` reports.
///   SensorCheckRun run;
///   run.addDevices(batch.devices);
///   run.add(batch.reports);
///   run.analysis().figures(*run.shownDevice())
class SensorCheckRun {
public:
    static constexpr std::size_t keptReports = std::size_t{1} << 17;

    SensorCheckRun();

    /// Forgets everything, devices included, for a stream that numbers its
    /// devices afresh (a new source, a recording); running afterwards.
    void restart();
    /// Start: forgets the figures, the passes and the kept reports (the devices
    /// stay) and measures from now on. Stop: keeps them and ignores what comes.
    void setRunning(bool running);
    bool running() const { return _running; }
    /// Forgets the figures, the passes and the kept reports; the devices and the
    /// pick stay.
    void clear();

    void addDevices(std::span<const input::DeviceInfo> devices);
    void add(std::span<const input::RawReport> reports);
    /// Reports the source or the queue lost before they could be added.
    void countLost(std::uint64_t reports);

    /// The devices named so far, in their order.
    const std::vector<input::DeviceInfo>& devices() const { return _devices; }
    /// The device whose figures are shown: the one the user picked, else the most
    /// active one; none before any motion.
    std::optional<input::DeviceIndex> shownDevice() const;
    /// The user picks a device: it stays shown until a restart.
    void pickDevice(input::DeviceIndex device);
    bool devicePicked() const { return _picked.has_value(); }

    const SensorAnalysis& analysis() const { return _analysis; }
    const CpiMeasurement& cpi() const { return _cpi; }
    /// The latest reports, oldest first.
    const RingBuffer<input::RawReport>& reports() const { return _reports; }
    /// Reports added since the start that the kept ones no longer hold.
    std::uint64_t reportsNotKept() const { return _notKept; }
    std::uint64_t lost() const { return _lost; }
    /// Changes with everything that changes what the run shows.
    std::uint64_t revision() const { return _revision; }

private:
    void _forgetFigures();

    SensorAnalysis _analysis;
    CpiMeasurement _cpi;
    RingBuffer<input::RawReport> _reports;
    std::vector<input::DeviceInfo> _devices;
    std::optional<input::DeviceIndex> _picked;
    std::uint64_t _notKept = 0;
    std::uint64_t _lost = 0;
    std::uint64_t _revision = 0;
    bool _running = true;
};

} // namespace pelloro::sensor
