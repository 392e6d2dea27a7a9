/*
 * Turns the diagnostics log into CSV or JSON text, and writes text to a file. Both formats walk
 * the log from its oldest event and share flagName and exportName, so an event has the same names
 * in each; a missing value is an empty field in CSV and null in JSON. Writing is separate from
 * building the text: writeExportFile takes any content and reaches the disk only through the file
 * system passed in.
 */
#include "pelloro/logic/DiagnosticsExport.h"

#include <nlohmann/json.hpp>

#include <string>
#include <system_error>

namespace pelloro {
namespace {

std::string_view flagName(const LoggedInput& event)
{
    if (!event.flagged) {
        return {};
    }
    // The log has one flag for two findings, and the source tells them apart: on the wheel it is a
    // reversal, on anything else chatter.
    return event.source == InputSource::wheel ? "reversal" : "chatter";
}

nlohmann::ordered_json optionalNumber(const std::optional<std::int64_t>& value)
{
    // Null keeps "not measured" distinct from a measured 0.
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

std::string_view timingName(const std::optional<input::SourceKind>& kind)
{
    if (!kind) {
        return "window-events";
    }
    switch (*kind) {
    case input::SourceKind::kernelEvents:
        return "kernel-events";
    case input::SourceKind::x11Raw:
        return "x11-raw";
    case input::SourceKind::rawInput:
        return "raw-input";
    case input::SourceKind::recording:
        return "recording";
    }
    return "unknown";
}

} // namespace

std::string diagnosticsCsv(const SwitchDiagnostics& diagnostics)
{
    const RingBuffer<LoggedInput>& log = diagnostics.log();
    std::string text = "time_us,source,action,gap_us,flag\n";
    // The 48 bytes per line are only an estimate to save reallocations; longer lines simply make
    // the string grow.
    text.reserve(text.size() + log.size() * 48);
    for (std::size_t i = 0; i < log.size(); ++i) {
        const LoggedInput& event = log.oldest(i);
        text.append(std::to_string(event.timeMicros)).append(",");
        text.append(exportName(event.source)).append(",");
        text.append(exportName(event.action)).append(",");
        // noGap is a marker and must not be printed as a duration. The commas are written
        // regardless, so each line keeps its five fields.
        if (event.gapMicros != noGap) {
            text.append(std::to_string(event.gapMicros));
        }
        text.append(",").append(flagName(event)).append("\n");
    }
    return text;
}

std::string diagnosticsJson(const SwitchDiagnostics& diagnostics, const DiagnosticsOrigin& origin)
{
    // The ordered type keeps keys as inserted, so the order of the assignments below is the order
    // in the exported document.
    nlohmann::ordered_json document;
    document["bounceWindowMs"] = diagnostics.bounceWindowMs();
    document["device"] =
        origin.device.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(origin.device);
    document["timedBy"] = timingName(origin.timedBy);
    nlohmann::ordered_json buttons = nlohmann::ordered_json::object();
    for (const SwitchButton button : allSwitchButtons) {
        const ButtonReport report = diagnostics.button(button);
        // The key is the export name of the button's source, the same word that the events carry
        // under "source".
        buttons[std::string(exportName(sourceOf(button)))] = {
            {"presses", report.presses},
            {"releases", report.releases},
            {"shortestHoldUs", optionalNumber(report.shortestHoldMicros)},
            {"medianHoldUs", optionalNumber(report.medianHoldMicros)},
            {"longestHoldUs", optionalNumber(report.longestHoldMicros)},
            {"shortestGapUs", optionalNumber(report.shortestGapMicros)},
            {"chatter", report.chatter},
            {"shortestBounceUs", optionalNumber(report.shortestBounceMicros)},
        };
    }
    document["buttons"] = std::move(buttons);
    const WheelReport wheel = diagnostics.wheel();
    document["wheel"] = {
        {"up", wheel.up}, {"down", wheel.down}, {"left", wheel.left}, {"right", wheel.right}, {"reversals", wheel.reversals},
    };
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    const RingBuffer<LoggedInput>& log = diagnostics.log();
    for (std::size_t i = 0; i < log.size(); ++i) {
        const LoggedInput& event = log.oldest(i);
        const std::string_view flag = flagName(event);
        // The library reads a braced list of pairs that each start with a string as an object, so
        // this appends one object per event.
        events.push_back({
            {"timeUs", event.timeMicros},
            {"source", exportName(event.source)},
            {"action", exportName(event.action)},
            {"gapUs", event.gapMicros == noGap ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(event.gapMicros)},
            {"flag", flag.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(flag)},
        });
    }
    document["events"] = std::move(events);
    // A device's name is the system's, which need not be valid UTF-8.
    return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::optional<std::string> writeExportFile(const std::filesystem::path& path, std::string_view content,
                                           harnox::SettingsFileSystem& files)
{
    // The content goes to a file of this process's own beside the target first, so
    // that the target is either the old file or the whole new one.
    std::filesystem::path partial = path;
    // The process id keeps two processes that export to the same target from sharing a partial
    // file: for id 4711, "log.csv" is written as "log.csv.4711.part".
    partial += "." + std::to_string(files.processId()) + ".part";
    try {
        try {
            files.remove(partial); // a leftover of an export that was cut short
        } catch (const std::filesystem::filesystem_error&) {
            // Creating the file below then reports the problem.
        }
        // The order matters: the target is touched only once the partial file has been created in
        // full, so a failure up to here leaves the old file in place.
        files.createDurably(partial, content);
        files.replace(partial, path);
        return std::nullopt;
    } catch (const std::filesystem::filesystem_error& error) {
        // Guarded separately so that a failing removal cannot escape as an exception and hide the
        // first error, whose message is what the caller gets.
        try {
            files.remove(partial);
        } catch (const std::filesystem::filesystem_error&) {
            // Nothing more can be done about a leftover the system refuses to remove.
        }
        return error.code().message();
    }
}

} // namespace pelloro
