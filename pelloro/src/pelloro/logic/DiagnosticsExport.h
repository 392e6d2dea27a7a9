#pragma once

#include "pelloro/input/InputSource.h"
#include "pelloro/logic/SwitchDiagnostics.h"
#include "harnox/services/SettingsFileSystem.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pelloro {

/// The logged events as CSV, oldest first, one line per event:
///   time_us,source,action,gap_us,flag
///   1700000000000000,left,down,,
///   1700000000080000,left,up,80000,
///   1700000000084200,left,down,4200,chatter
/// Times are microseconds since the Unix epoch on the app's clock; an empty gap
/// means the first event of its source; the flag is "chatter", "reversal" or empty.
std::string diagnosticsCsv(const SwitchDiagnostics& diagnostics);

/// Where a run's events came from: the mouse a precise source named, and what
/// timed them (none: the window system's events, which cannot tell mice apart).
struct DiagnosticsOrigin {
    std::string device;
    std::optional<input::SourceKind> timedBy;
};

/// The same events (under "events", oldest first, gaps null where there is
/// none) with the bounce window, where they came from ("device": the mouse's
/// name or null; "timedBy": "kernel-events", "x11-raw", "raw-input" or
/// "window-events") and every button's and the wheel's figures, as a JSON
/// document.
std::string diagnosticsJson(const SwitchDiagnostics& diagnostics, const DiagnosticsOrigin& origin = {});

/// Writes `content` to `path` whole or not at all: it goes to a temporary file
/// beside the target, which then replaces it; on failure the temporary file is
/// removed and an existing file at `path` stays as it was. Returns the
/// system's reason when the write failed.
std::optional<std::string> writeExportFile(const std::filesystem::path& path, std::string_view content,
                                           harnox::SettingsFileSystem& files);

} // namespace pelloro
