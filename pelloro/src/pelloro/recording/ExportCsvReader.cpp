/*
 * Reads the export's lines one by one: the header must match exactly, then each line is split into
 * text fields, converted and delivered as a report. Splitting and converting both answer with an
 * empty optional on failure, so one bad field costs its line and reading goes on. Lines refused by
 * the delivery count as skipped too.
 */
#include "pelloro/recording/ExportCsvReader.h"

#include "pelloro/recording/ExportNames.h"
#include "pelloro/recording/ReportExport.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>

namespace pelloro::recording {
namespace {

constexpr std::size_t fieldCount = 10;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// The fields of one line, unquoted; none when the line does not have exactly
/// `fieldCount` of them or a quotation is broken.
std::optional<std::array<std::string, fieldCount>> fieldsOf(std::string_view line)
{
    // Each turn of the outer loop reads one field and stops at a comma or at the end of the line.
    // In a quoted field a comma is plain text and a doubled mark stands for one: "a,""b""" gives
    // a,"b". A quotation mark has this meaning only as the first character of a field; later in an
    // unquoted field it is kept as text.
    std::array<std::string, fieldCount> fields;
    std::size_t index = 0;
    std::size_t at = 0;
    for (;;) {
        std::string& field = fields[index];
        if (at < line.size() && line[at] == '"') {
            ++at;
            for (;;) {
                if (at >= line.size()) {
                    return std::nullopt; // no closing quotation mark
                }
                if (line[at] == '"') {
                    if (at + 1 < line.size() && line[at + 1] == '"') {
                        field += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                field += line[at++];
            }
            if (at < line.size() && line[at] != ',') {
                return std::nullopt; // text after the closing mark
            }
        } else {
            const std::size_t comma = line.find(',', at);
            const std::size_t stop = comma == std::string_view::npos ? line.size() : comma;
            field.assign(line.substr(at, stop - at));
            at = stop;
        }
        // The end is tested before the comma is stepped over, so a line ending in a comma still
        // gets its last, empty field on the next turn. A report without flags relies on that.
        if (at >= line.size()) {
            return index + 1 == fieldCount ? std::optional(fields) : std::nullopt;
        }
        ++at; // the comma
        // An eleventh field is refused here, before the index could run past the array.
        if (++index == fieldCount) {
            return std::nullopt;
        }
    }
}

template <typename T>
std::optional<T> number(const std::string& text)
{
    // The whole text must be the number: "12x" leaves characters over, " 12" and "+12" fail at
    // once, and 40000 is out of range for a 16-bit wheel value. None of these is trimmed or
    // clamped.
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

ExportCsvReader::ExportCsvReader(LineReader& lines, ReportDelivery& delivery) : _lines(lines), _delivery(delivery) {}

RecordingOutcome ExportCsvReader::read()
{
    RecordingOutcome outcome{.format = RecordingFormat::exportCsv};
    auto header = _lines.next();
    while (header && !header->overlong && header->text.find_first_not_of(" \t") == std::string_view::npos) {
        header = _lines.next(); // blank lines before the header
    }
    std::string_view headerText = header ? header->text : std::string_view();
    // The mark is removed from the header line only, since the comparison below is exact.
    if (headerText.starts_with(byteOrderMark)) {
        headerText.remove_prefix(byteOrderMark.size());
    }
    if (!header || header->overlong || headerText != reportsCsvHeader) {
        outcome.problem = RecordingProblem::notARecording;
        return outcome;
    }
    while (const auto line = _lines.next()) {
        // An empty line is no loss and is not counted. An overlong line is let through to be
        // counted below, whatever its text holds.
        if (line->text.empty() && !line->overlong) {
            continue;
        }
        const auto fields = line->overlong ? std::nullopt : fieldsOf(line->text);
        if (!fields) {
            ++outcome.skipped;
            continue;
        }
        const auto& f = *fields;
        const auto time = number<std::int64_t>(f[0]);
        const auto device = number<input::DeviceIndex>(f[1]);
        const auto dx = number<std::int32_t>(f[3]);
        const auto dy = number<std::int32_t>(f[4]);
        const auto pressed = buttonsNamed(f[5]);
        const auto released = buttonsNamed(f[6]);
        const auto wheel = number<std::int16_t>(f[7]);
        const auto hwheel = number<std::int16_t>(f[8]);
        const auto flags = flagsNamed(f[9]);
        // These test whether a value was read, not whether it is zero: a motion of 0 passes, and
        // so does an empty button or flag field, which reads as the empty set.
        if (!time || !device || !dx || !dy || !pressed || !released || !wheel || !hwheel || !flags) {
            ++outcome.skipped;
            continue;
        }
        // A name is taken only from a line whose fields all converted, so a damaged line cannot
        // name a device.
        if (!f[2].empty()) {
            _delivery.name(*device, f[2]);
        }
        const input::RawReport report{.timeMicros = *time,
                                      .device = *device,
                                      .dx = *dx,
                                      .dy = *dy,
                                      .pressed = *pressed,
                                      .released = *released,
                                      .wheel = *wheel,
                                      .hwheel = *hwheel,
                                      .flags = *flags};
        if (!_delivery.deliver(report)) {
            ++outcome.skipped;
        }
    }
    _delivery.flush();
    outcome.reports = _delivery.delivered();
    return outcome;
}

} // namespace pelloro::recording
