/*
 * Builds both exports as one string in memory, appending report by report in the given order. The
 * CSV export looks up each report's device name in a table prepared beforehand. The JSON export
 * lets the library write the head with the devices' figures, then reopens that text and adds the
 * reports by hand. Both take button and flag names as "+"-joined sets, which the CSV keeps as they
 * are and the JSON splits into lists.
 */
#include "pelloro/recording/ReportExport.h"

#include "pelloro/recording/DeviceName.h"
#include "pelloro/recording/ExportNames.h"
#include "pelloro/recording/FiguresJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace pelloro::recording {
namespace {

// Quotes a field only when it holds a comma or a quotation mark, and doubles the marks inside: a"b
// becomes "a""b".
std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

/// A JSON list of the names in a "+"-joined set.
void appendNameList(std::string& out, std::string_view key, const std::string& names)
{
    // The leading comma means that another member must already stand in the object; `reportsJson`
    // writes "time_us" first. The key and the names go in without escaping, so they must hold
    // nothing that JSON would need escaped.
    out.append(", \"").append(key).append("\": [");
    std::string_view rest = names;
    bool first = true;
    while (!rest.empty()) {
        const std::size_t plus = rest.find('+');
        out.append(first ? "\"" : ", \"").append(rest.substr(0, plus)).append("\"");
        first = false;
        // For "left+back" the first turn writes "left" and leaves "back"; the second finds no
        // plus, writes all that remains and ends the loop.
        rest = plus == std::string_view::npos ? std::string_view() : rest.substr(plus + 1);
    }
    out.append("]");
}

void appendNumber(std::string& out, std::string_view key, std::int64_t value)
{
    out.append(", \"").append(key).append("\": ").append(std::to_string(value));
}

} // namespace

std::string reportsCsv(std::span<const input::DeviceInfo> devices, std::span<const input::RawReport> reports)
{
    std::map<input::DeviceIndex, std::string> names;
    for (const input::DeviceInfo& device : devices) {
        // Cleaning and quoting happen once per device rather than once per report. `emplace` keeps
        // the first name if an index is listed twice.
        names.emplace(device.index, csvField(deviceNameFrom(device.name)));
    }
    std::string text = std::string(reportsCsvHeader) + "\n";
    // An estimate of a line's length that spares most reallocations; longer lines only make the
    // string grow.
    text.reserve(text.size() + reports.size() * 48);
    for (const input::RawReport& report : reports) {
        const auto named = names.find(report.device);
        text.append(std::to_string(report.timeMicros)).append(",");
        text.append(std::to_string(report.device)).append(",");
        text.append(named != names.end() ? named->second : std::string()).append(",");
        text.append(std::to_string(report.dx)).append(",").append(std::to_string(report.dy)).append(",");
        text.append(buttonNames(report.pressed)).append(",").append(buttonNames(report.released)).append(",");
        text.append(std::to_string(report.wheel)).append(",").append(std::to_string(report.hwheel)).append(",");
        text.append(flagNames(report.flags)).append("\n");
    }
    return text;
}

std::string reportsJson(std::span<const sensor::DeviceFigures> devices, std::span<const input::RawReport> reports)
{
    nlohmann::ordered_json head;
    head["format"] = reportsJsonFormat;
    head["version"] = reportsJsonVersion;
    head["devices"] = devicesJson(devices);
    // The `replace` handler puts a replacement character where a string is not valid UTF-8; the
    // default one would throw.
    std::string text = head.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    // The reports are written here, one a line, rather than as JSON values: an
    // export of many thousands stays small and quick to make.
    text.resize(text.size() - 2); // the closing "\n}"
    // With the closing brace cut off, "reports" becomes the last member of the same object. This
    // relies on the indented dump ending in a line feed and a brace.
    text.append(",\n  \"reports\": [");
    text.reserve(text.size() + reports.size() * 64);
    bool first = true;
    for (const input::RawReport& report : reports) {
        text.append(first ? "\n    " : ",\n    ");
        first = false;
        text.append("{\"time_us\": ").append(std::to_string(report.timeMicros));
        appendNumber(text, "device", report.device);
        appendNumber(text, "dx", report.dx);
        appendNumber(text, "dy", report.dy);
        if (report.pressed != 0) {
            appendNameList(text, "pressed", buttonNames(report.pressed));
        }
        if (report.released != 0) {
            appendNameList(text, "released", buttonNames(report.released));
        }
        if (report.wheel != 0) {
            appendNumber(text, "wheel", report.wheel);
        }
        if (report.hwheel != 0) {
            appendNumber(text, "hwheel", report.hwheel);
        }
        if (report.flags != 0) {
            appendNameList(text, "flags", flagNames(report.flags));
        }
        text.append("}");
    }
    // Without reports `first` is still true and the list closes at once as "[]"; otherwise the
    // bracket gets its own line. Both endings also close the object reopened above.
    text.append(first ? "]\n}\n" : "\n  ]\n}\n");
    return text;
}

} // namespace pelloro::recording
