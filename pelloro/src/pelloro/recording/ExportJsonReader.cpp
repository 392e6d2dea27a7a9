/*
 * Streams a JSON export through the parser's callbacks, keeping only the open levels and the one
 * item being read. Opening a brace or bracket decides from the enclosing level and the last key
 * what the new level is; values then go into the current item, and its closing brace names a
 * device or delivers a report. JsonCharacters bounds the length of tokens and the handler bounds
 * the nesting, so memory does not grow with the document. The handler's flags and the parser's
 * result together decide between no recording, a cut short one and a whole one.
 */
#include "pelloro/recording/ExportJsonReader.h"

#include "pelloro/recording/ExportNames.h"
#include "pelloro/recording/JsonCharacters.h"
#include "pelloro/recording/ReportExport.h"

#include <nlohmann/json.hpp>

#include <array>
#include <limits>
#include <optional>
#include <string>

namespace pelloro::recording {
namespace {

using Json = nlohmann::json;

/// What a level of the document is.
enum class Level : std::uint8_t { document, devices, device, reports, report, names, ignored };

/// A report's or a device's members as they are read; `valid` turns false at
/// the first member of the wrong kind.
struct Item {
    // Time and device are optional so that a missing member can be told from a 0. The other
    // members may be missing and then keep the defaults of the report.
    std::optional<std::int64_t> time;
    std::optional<std::int64_t> device;
    std::string name;
    input::RawReport report;
    bool valid = true;
};

bool isNumberMember(std::string_view key)
{
    return key == "time_us" || key == "device" || key == "dx" || key == "dy" || key == "wheel" || key == "hwheel";
}

bool isNameListMember(std::string_view key)
{
    return key == "pressed" || key == "released" || key == "flags";
}

/// The parser's events for one export document. Returning false stops the
/// parser.
class ExportHandler {
public:
    ExportHandler(ReportDelivery& delivery, RecordingOutcome& outcome) : _delivery(delivery), _outcome(outcome) {}

    bool formatSeen() const { return _formatSeen; }
    bool refused() const { return _refused; }

    // Null, booleans, fractions and binary values all arrive as "no number", so one path handles
    // every value that cannot be a 64-bit integer.
    bool null() { return _scalar(std::nullopt); }
    bool boolean(bool) { return _scalar(std::nullopt); }
    bool number_integer(Json::number_integer_t value) { return _scalar(value); }
    bool number_unsigned(Json::number_unsigned_t value)
    {
        // The parser reports integers without a minus sign as unsigned. One above the signed
        // 64-bit maximum becomes "no number" here; a plain cast would turn it negative.
        return value <= static_cast<Json::number_unsigned_t>(std::numeric_limits<std::int64_t>::max())
                   ? _scalar(static_cast<std::int64_t>(value))
                   : _scalar(std::nullopt);
    }
    bool number_float(Json::number_float_t, const Json::string_t&) { return _scalar(std::nullopt); }
    bool binary(Json::binary_t&) { return _scalar(std::nullopt); }

    bool string(Json::string_t& text)
    {
        const Level level = _levels[_depth - 1];
        if (level == Level::document && _key == "format") {
            _formatSeen = text == reportsJsonFormat;
            // A wrong format name returns false and so stops the parser before any member after it
            // is read.
            _refused = !_formatSeen;
            return _formatSeen;
        }
        if (level == Level::device && _key == "name") {
            _item.name = text;
        } else if (level == Level::names) {
            // The list's own key picks the table, so "left" among the flags is unknown and spoils
            // the report. Repeated names do no harm, as the bits are combined with OR.
            const auto bit = _listKey == "flags" ? flagBitNamed(text) : buttonBitNamed(text);
            if (!bit) {
                _item.valid = false;
            } else if (_listKey == "pressed") {
                _item.report.pressed |= *bit;
            } else if (_listKey == "released") {
                _item.report.released |= *bit;
            } else {
                _item.report.flags |= *bit;
            }
        } else if (level == Level::report && (isNumberMember(_key) || isNameListMember(_key))) {
            _item.valid = false;
        }
        return true;
    }

    bool key(Json::string_t& name)
    {
        // Depth 1 is the outermost object. Once the format is known, its other members may come in
        // any order.
        if (_depth == 1 && !_formatSeen && name != "format") {
            _refused = true; // the format must come first
            return false;
        }
        _key = name;
        return true;
    }

    bool start_object(std::size_t) { return _open(true); }
    bool start_array(std::size_t) { return _open(false); }
    bool end_object() { return _close(); }
    bool end_array() { return _close(); }

    // Stops without throwing. Reports delivered before the error stay delivered, and the caller
    // sees the failure in the parser's result.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    bool _open(bool object)
    {
        // The level stack has exactly this many places, so the test must come before the write at
        // the end of this method.
        if (_depth == ExportJsonReader::maxNesting) {
            return false;
        }
        if (_depth == 0 && !object) {
            _refused = true;
            return false;
        }
        // Whatever no branch below claims stays ignored, and so does everything nested in it. A
        // device's "histogram" object is opened as ignored, so a "device" key inside it could not
        // overwrite the index of the device itself.
        Level level = Level::ignored;
        const Level outer = _depth == 0 ? Level::ignored : _levels[_depth - 1];
        if (_depth == 0) {
            level = Level::document;
        } else if (outer == Level::document && !object && (_key == "devices" || _key == "reports")) {
            level = _key == "devices" ? Level::devices : Level::reports;
        } else if ((outer == Level::devices || outer == Level::reports) && object) {
            level = outer == Level::devices ? Level::device : Level::report;
            // Starting afresh keeps the motion, buttons and validity of the previous item out of
            // this one.
            _item = Item{};
        } else if (outer == Level::report && !object && isNameListMember(_key)) {
            level = Level::names;
            // Kept apart from the last key, which an object nested in the list would overwrite.
            _listKey = _key;
        } else if ((outer == Level::report && (isNumberMember(_key) || isNameListMember(_key))) ||
                   outer == Level::names) {
            // An object or array where a number or a name belongs spoils the report, as does an
            // object where a list of names belongs. Reading goes on, and the report is counted
            // when it closes.
            _item.valid = false;
        } else if (outer == Level::devices || outer == Level::reports) {
            // Something other than an object in the list: not a report.
            if (outer == Level::reports) {
                ++_outcome.skipped;
            }
        }
        _levels[_depth++] = level;
        return true;
    }

    bool _close()
    {
        // Items take effect only at their closing brace, so members may come in any order and a
        // report the document breaks off in is never delivered.
        const Level level = _levels[--_depth];
        if (level == Level::device) {
            _nameDevice();
        } else if (level == Level::report) {
            _deliverReport();
        }
        return true;
    }

    bool _scalar(std::optional<std::int64_t> number)
    {
        const Level level = _levels[_depth - 1];
        if (level == Level::document && _key == "format") {
            _refused = true;
            return false;
        }
        if (level == Level::device && _key == "device") {
            _item.device = number;
        } else if (level == Level::report) {
            _reportMember(number);
        } else if (level == Level::names) {
            _item.valid = false;
        } else if (level == Level::reports) {
            ++_outcome.skipped; // a bare value in the list of reports
        }
        return true;
    }

    void _reportMember(std::optional<std::int64_t> number)
    {
        // False for "no number" as well, so a dx of 1.5 fails just as one beyond 32 bits does.
        const auto within = [&number](auto low, auto high) {
            return number && *number >= static_cast<std::int64_t>(low) && *number <= static_cast<std::int64_t>(high);
        };
        using Limits32 = std::numeric_limits<std::int32_t>;
        using Limits16 = std::numeric_limits<std::int16_t>;
        // A single value in place of a list of names does not fit. A member with an unknown key
        // does, and changes nothing.
        bool fits = !isNameListMember(_key);
        if (_key == "time_us") {
            fits = number.has_value();
            _item.time = number;
        } else if (_key == "device") {
            fits = within(0, std::numeric_limits<input::DeviceIndex>::max());
            _item.device = number;
        } else if (_key == "dx" || _key == "dy") {
            fits = within(Limits32::min(), Limits32::max());
            (_key == "dx" ? _item.report.dx : _item.report.dy) = fits ? static_cast<std::int32_t>(*number) : 0;
        } else if (_key == "wheel" || _key == "hwheel") {
            fits = within(Limits16::min(), Limits16::max());
            (_key == "wheel" ? _item.report.wheel : _item.report.hwheel) =
                fits ? static_cast<std::int16_t>(*number) : std::int16_t{0};
        }
        // Once false, this stays false: a second, good "dx" does not mend a report whose first was
        // bad.
        _item.valid = _item.valid && fits;
    }

    void _nameDevice()
    {
        // The range is checked here because a device's index is stored as it comes, unlike a
        // report's, which is checked on arrival.
        const bool index = _item.device && *_item.device >= 0 &&
                           *_item.device <= std::numeric_limits<input::DeviceIndex>::max();
        if (index && !_item.name.empty()) {
            _delivery.name(static_cast<input::DeviceIndex>(*_item.device), _item.name);
        }
    }

    void _deliverReport()
    {
        // A valid report has its device index in range, so the cast below loses nothing.
        if (!_item.valid || !_item.time || !_item.device) {
            ++_outcome.skipped;
            return;
        }
        input::RawReport report = _item.report;
        report.timeMicros = *_item.time;
        report.device = static_cast<input::DeviceIndex>(*_item.device);
        if (!_delivery.deliver(report)) {
            ++_outcome.skipped;
        }
    }

    ReportDelivery& _delivery;
    RecordingOutcome& _outcome;
    // The kinds of the open levels, outermost first; the innermost is at depth minus one.
    std::array<Level, ExportJsonReader::maxNesting> _levels{};
    std::size_t _depth = 0;
    // The latest key at whatever depth. It is not restored when a level closes, but within an
    // object the next value has a key of its own.
    std::string _key;
    std::string _listKey;
    Item _item;
    bool _formatSeen = false;
    bool _refused = false;
};

} // namespace

ExportJsonReader::ExportJsonReader(ByteStream& bytes, ReportDelivery& delivery) : _bytes(bytes), _delivery(delivery) {}

RecordingOutcome ExportJsonReader::read()
{
    RecordingOutcome outcome{.format = RecordingFormat::exportJson};
    JsonCharacters characters(_bytes);
    ExportHandler handler(_delivery, outcome);
    // Not strict: whatever follows the document is not read.
    const bool whole = Json::sax_parse(characters.begin(), characters.end(), &handler, nlohmann::json::input_format_t::json,
                                       false);
    _delivery.flush();
    // This comes first because a refusal also makes the parser return false and would otherwise
    // pass for a document cut short.
    if (!handler.formatSeen() || handler.refused()) {
        outcome.problem = RecordingProblem::notARecording;
    } else {
        outcome.cutShort = !whole;
    }
    outcome.reports = _delivery.delivered();
    return outcome;
}

} // namespace pelloro::recording
