#pragma once

#include "pelloro/input/RawReport.h"
#include "pelloro/sensor/SensorFigures.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pelloro::sensor {

/// Measures the report rate of every device it is fed: bursts of motion, the
/// measured and nominal rates, the median interval, jitter, missed and bunched
/// reports, an interval histogram and a trace of the latest intervals.
///
/// Fed on one thread (the interface thread, with the batches of a
/// `ReportQueue`, or a recording read from a file). Each report costs constant
/// work and no allocation once its device is known; memory is bounded per
/// device (fixed-size histograms and trace), so a device that floods at 8 kHz
/// for hours does not make it grow. Reports without relative motion (buttons,
/// wheel, absolute positions) count for no interval.
///
/// A report earlier than the previous one of its device (a clock step, reports
/// out of order) or at the same time starts a new burst rather than giving a
/// negative or zero interval.
///   SensorAnalysis analysis;
///   analysis.addDevice({0, "Mouse"});
///   for (int i = 0; i < 1000; ++i) analysis.add({.timeMicros = i * 1000, .device = 0, .dx = 1});
///   analysis.figures(0)->nominalHz == 1000
class SensorAnalysis {
public:
    SensorAnalysis();
    ~SensorAnalysis();
    SensorAnalysis(SensorAnalysis&&) noexcept;
    SensorAnalysis& operator=(SensorAnalysis&&) noexcept;

    /// Names a device; a report of a device never named is analysed under a
    /// name made from its index.
    void addDevice(const input::DeviceInfo& device);
    void add(const input::RawReport& report);
    void add(std::span<const input::RawReport> reports);
    /// Forgets every report and figure; known devices and their names stay.
    void clear();

    /// Devices in the order they were first seen.
    std::vector<input::DeviceIndex> devices() const;
    std::optional<DeviceFigures> figures(input::DeviceIndex device) const;
    /// The device with the most motion reports; none before any motion.
    std::optional<input::DeviceIndex> mostActive() const;
    /// Appends to `out` the intervals of `device` whose later report came at or
    /// after `sinceMicros`, oldest first (the trace keeps a bounded number).
    void recentIntervals(input::DeviceIndex device, std::int64_t sinceMicros,
                         std::vector<IntervalSample>& out) const;
    /// Changes with every report added and every clear, so that a view can
    /// tell whether it has anything new to draw.
    std::uint64_t revision() const;

private:
    class DeviceAnalysis;
    std::vector<DeviceAnalysis> _devices;
    std::uint64_t _revision = 0;
};

} // namespace pelloro::sensor
