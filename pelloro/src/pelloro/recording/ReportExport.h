#pragma once

#include "pelloro/input/RawReport.h"
#include "pelloro/sensor/SensorFigures.h"

#include <span>
#include <string>
#include <string_view>

namespace pelloro::recording {

/// The header line of the CSV export.
inline constexpr std::string_view reportsCsvHeader = "time_us,device,name,dx,dy,pressed,released,wheel,hwheel,flags";
/// The "format" of the JSON export.
inline constexpr std::string_view reportsJsonFormat = "pelloro-sensor-reports";
inline constexpr int reportsJsonVersion = 1;

/// Reports as CSV, one line per report in the given order, after the header:
///   time_us,device,name,dx,dy,pressed,released,wheel,hwheel,flags
///   1000,0,USB Optical Mouse,3,-1,,,0,0,
///   1500,0,USB Optical Mouse,0,0,left,,0,0,
///   2000,1,"Mouse ""Pro"", wireless",0,0,,left+back,-1,0,background
/// time_us is on the source's monotonic clock in microseconds; device is the
/// device's index and name its name (made safe with `deviceNameFrom`, empty
/// when `devices` does not name it; quoted as CSV does where it holds a comma
/// or a quotation mark); pressed and released are the buttons that went down
/// and up (`buttonNames`); wheel and hwheel are notches; flags are
/// `flagNames`. Lines end with a line feed.
std::string reportsCsv(std::span<const input::DeviceInfo> devices, std::span<const input::RawReport> reports);

/// Figures and reports as a JSON document:
///   {
///     "format": "pelloro-sensor-reports",
///     "version": 1,
///     "devices": [ every device's figures, see `deviceFiguresJson` ],
///     "reports": [
///       {"time_us": 1000, "device": 0, "dx": 3, "dy": -1},
///       {"time_us": 1500, "device": 0, "dx": 0, "dy": 0, "pressed": ["left"]}
///     ]
///   }
/// One report a line, with "time_us", "device", "dx" and "dy" always and
/// "pressed", "released" (lists of button names), "wheel", "hwheel" and
/// "flags" (a list of flag names) only where they are not empty or 0.
std::string reportsJson(std::span<const sensor::DeviceFigures> devices, std::span<const input::RawReport> reports);

} // namespace pelloro::recording
