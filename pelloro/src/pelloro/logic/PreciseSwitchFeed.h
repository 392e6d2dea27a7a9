#pragma once

#include "pelloro/input/InputSource.h"
#include "pelloro/input/RawReport.h"
#include "pelloro/logic/SwitchDiagnosticsRuns.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pelloro {

/// Feeds the switch diagnostics from a precise source's reports, each mouse
/// into its own run.
///
/// A press or a wheel notch counts only while the pointer is over the press
/// area, so that a click on one of the window's own controls, on the test
/// screen or in another program leaves the run alone; the release of a press
/// that counted counts wherever the pointer is by then, and a release whose
/// press did not count never does. A report that holds a press and a release
/// of one button is a release and a new press when the button was down, else a
/// press and its release.
///
/// Times are the source's, moved onto the app's clock by one offset taken when
/// the source started, so that the log and the export keep their meaning while
/// gaps and bounces keep the source's precision. Work per report is constant;
/// devices beyond `maxDevices` and notches beyond `maxNotchesPerReport` in one
/// report are not counted, so a misbehaving source cannot make it hang or grow.
///   PreciseSwitchFeed feed(runs);
///   feed.restart(input::SourceKind::x11Raw, wallNow - sourceNow);
///   feed.addDevices(batch.devices);
///   feed.add(batch.reports, pressArea.pointerInside());
class PreciseSwitchFeed {
public:
    static constexpr std::size_t maxDevices = 64;
    static constexpr int maxNotchesPerReport = 32;

    explicit PreciseSwitchFeed(SwitchDiagnosticsRuns& runs) : _runs(runs) {}

    /// A source started (or is read for the first time): its devices are
    /// numbered afresh, and its time plus `offsetMicros` is the app's clock.
    void restart(input::SourceKind kind, std::int64_t offsetMicros);
    /// Devices the source named, in its order.
    void addDevices(std::span<const input::DeviceInfo> devices);
    /// `overPressArea`: whether the pointer is over the press area now.
    void add(std::span<const input::RawReport> reports, bool overPressArea);
    /// Forgets which buttons are down and which presses counted, so that their
    /// releases do not: the window system's events take over, or the window
    /// closes, until the source is read again.
    void forgetPresses();

    /// Presses counted since the last restart.
    std::uint64_t pressesCounted() const { return _pressesCounted; }
    /// The app's time of a source time.
    std::int64_t appMicros(std::int64_t sourceMicros) const;

private:
    struct Device {
        input::DeviceIndex index = 0;
        std::string name;
        /// Among the devices named so far with the same name.
        std::size_t ordinal = 0;
        std::optional<SwitchRunId> run;
        /// Buttons down as the reports tell, and those of them whose press counted.
        std::uint8_t held = 0;
        std::uint8_t counted = 0;
    };

    Device* _find(input::DeviceIndex index);
    void _add(Device& device, const input::RawReport& report, bool overPressArea);
    void _press(Device& device, std::uint8_t bit, std::int64_t timeMicros, bool overPressArea);
    void _release(Device& device, std::uint8_t bit, std::int64_t timeMicros);
    void _notches(Device& device, int notches, WheelDirection positive, WheelDirection negative,
                  std::int64_t timeMicros);
    std::optional<SwitchRunId> _runOf(Device& device);

    SwitchDiagnosticsRuns& _runs;
    input::SourceKind _kind = input::SourceKind::kernelEvents;
    std::int64_t _offsetMicros = 0;
    std::vector<Device> _devices;
    std::uint64_t _pressesCounted = 0;
};

} // namespace pelloro
