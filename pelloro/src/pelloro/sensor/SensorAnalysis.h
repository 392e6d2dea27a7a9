#pragma once

#include "pelloro/input/RawReport.h"
#include "pelloro/sensor/SensorFigures.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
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
/// A report earlier than the previous motion report of its device (a clock
/// step, reports out of order) starts a new burst rather than giving a negative
/// interval. One at the same time gives an interval of zero: reports delivered
/// together (a drained raw-input buffer) are bunched, not a new burst. An
/// interval of a second or more always splits bursts, whatever the median, so
/// that a jump of the clock or a huge time cannot join two bursts. How bursts
/// split, and what each figure means, is told at `DeviceFigures`.
///
/// At most `maxDevices` devices are analysed; reports of further ones are
/// ignored. A device costs a few hundred kilobytes (its bins and trace) from its
/// first motion report on.
///   SensorAnalysis analysis;
///   analysis.addDevice({0, "Mouse"});
///   for (int i = 0; i < 1000; ++i) analysis.add({.timeMicros = i * 1000, .device = 0, .dx = 1});
///   analysis.figures(0)->nominalHz == 1000
class SensorAnalysis {
public:
    /// Devices analysed at most, as many as a source tells apart.
    static constexpr std::size_t maxDevices = 64;
    /// How many of its latest intervals inside bursts each device keeps for
    /// `recentIntervals`: 2 s at 8 kHz, 16 s at 1 kHz.
    static constexpr std::size_t traceCapacity = 16384;

    SensorAnalysis();
    ~SensorAnalysis();
    SensorAnalysis(SensorAnalysis&&) noexcept;
    SensorAnalysis& operator=(SensorAnalysis&&) noexcept;

    /// Names a device (again, when it was named before); a report of a device
    /// never named is analysed under "#" and its index.
    void addDevice(const input::DeviceInfo& device);
    void add(const input::RawReport& report);
    void add(std::span<const input::RawReport> reports);
    /// Forgets every report and figure; known devices and their names stay.
    void clear();

    /// Devices in the order they were first seen (named or reporting).
    std::vector<input::DeviceIndex> devices() const;
    /// The name `addDevice` gave, or "#" and the index for a device never
    /// named; empty for a device never seen. Cheap, for a list of devices.
    std::string nameOf(input::DeviceIndex device) const;
    /// The figures of a device seen; none for another. Works through the
    /// device's bins (some ten thousand counts), so a view asks at its frame
    /// rate, not per report.
    std::optional<DeviceFigures> figures(input::DeviceIndex device) const;
    /// The device with the most motion reports; none before any motion.
    std::optional<input::DeviceIndex> mostActive() const;
    /// Appends to `out` the intervals inside bursts of `device` whose later
    /// report came at or after `sinceMicros`, oldest first: at most
    /// `traceCapacity`, and none from before a step of the clock backwards.
    /// Gaps between bursts are not intervals here: the trace has no samples
    /// over a pause.
    void recentIntervals(input::DeviceIndex device, std::int64_t sinceMicros,
                         std::vector<IntervalSample>& out) const;
    /// Changes with every report added, every device named and every clear,
    /// so that a view can tell whether it has anything new to draw.
    std::uint64_t revision() const;

private:
    class DeviceAnalysis;

    DeviceAnalysis* _find(input::DeviceIndex device);
    const DeviceAnalysis* _find(input::DeviceIndex device) const;

    std::vector<DeviceAnalysis> _devices;
    // The slot of the device of the latest report: most reports follow one of
    // their own device.
    std::size_t _latest = 0;
    std::uint64_t _revision = 0;
};

} // namespace pelloro::sensor
