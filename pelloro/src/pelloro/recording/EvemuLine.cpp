/*
 * Sorts one line of evemu's text format by its leading character and takes out what it carries.
 * parseEvemuLine handles blank lines, comments and names itself, passes event lines to eventLine
 * and checks description lines for their shape only. The number helpers return nothing for
 * malformed text, and one such field makes the whole line come back as a default EvemuLine.
 */
#include "pelloro/recording/EvemuLine.h"

#include "harnox/platform/Whitespace.h"

#include <charconv>
#include <limits>
#include <optional>

namespace pelloro::recording {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// Splits off the next field (separated by spaces or tabs); empty at the end.
std::string_view nextField(std::string_view& rest)
{
    std::size_t start = 0;
    while (start < rest.size() && isBlank(rest[start])) {
        ++start;
    }
    std::size_t stop = start;
    while (stop < rest.size() && !isBlank(rest[stop])) {
        ++stop;
    }
    const std::string_view field = rest.substr(start, stop - start);
    // Moves the caller's view past the field, so repeated calls walk along the line.
    rest.remove_prefix(stop);
    return field;
}

// Reads a number only if it fills the whole text and fits T; "12x" gives none, where from_chars
// alone would stop after 12.
template <typename T>
std::optional<T> wholeNumber(std::string_view text, int base)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Works on the digits as integers, without the rounding of floating point: "12.5" gives
// 12,500,000.
std::optional<std::int64_t> timeMicros(std::string_view text)
{
    const std::size_t point = text.find('.');
    // The point's position is also the number of digits before it, so this demands 1 to 12 of
    // them.
    if (point == std::string_view::npos || point == 0 || point > 12) {
        return std::nullopt;
    }
    const std::string_view seconds = text.substr(0, point);
    const std::string_view fraction = text.substr(point + 1);
    if (fraction.empty() || fraction.size() > 6) {
        return std::nullopt;
    }
    // Refuses signs, which from_chars would take as a minus, and a second point. With the length
    // checks it ensures that both numbers read below have a value to dereference.
    for (const std::string_view digits : {seconds, fraction}) {
        for (const char c : digits) {
            if (!isDigit(c)) {
                return std::nullopt;
            }
        }
    }
    std::int64_t micros = *wholeNumber<std::int64_t>(fraction, 10);
    // Pads the fraction to six digits: "5" is half a second, so 5 becomes 500,000, while "000005"
    // stays 5.
    for (std::size_t digits = fraction.size(); digits < 6; ++digits) {
        micros *= 10;
    }
    // At most 12 digits of seconds: far from overflowing in microseconds.
    return *wholeNumber<std::int64_t>(seconds, 10) * 1'000'000 + micros;
}

// Four hex digits at most always fit 16 bits, so the conversion cannot overflow.
std::optional<std::uint16_t> hexCode(std::string_view text)
{
    if (text.empty() || text.size() > 4) {
        return std::nullopt;
    }
    for (const char c : text) {
        if (!isHexDigit(c)) {
            return std::nullopt;
        }
    }
    return wholeNumber<std::uint16_t>(text, 16);
}

std::optional<std::int32_t> eventValue(std::string_view text)
{
    // from_chars takes no plus sign; zero padding it reads as it should.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    // The length limit leaves room for padding, not for larger numbers: a value beyond 32 bits
    // still fails in wholeNumber.
    if (text.empty() || text.size() > 12) {
        return std::nullopt;
    }
    return wholeNumber<std::int32_t>(text, 10);
}

EvemuLine eventLine(std::string_view rest)
{
    // Each call consumes a field, so these four statements must keep the order of the line: time,
    // type, code, value. A missing field comes back empty, which each of the parsers refuses.
    const auto time = timeMicros(nextField(rest));
    const auto type = hexCode(nextField(rest));
    const auto code = hexCode(nextField(rest));
    const auto value = eventValue(nextField(rest));
    // Only a comment may follow the value: "0.000001 0002 0000 -003 # note" gives time 1, type 2,
    // code 0 and value -3, but a fifth field spoils the line.
    const std::string_view after = harnox::trimWhitespace(rest);
    if (!time || !type || !code || !value || !(after.empty() || after.starts_with('#'))) {
        return {};
    }
    return EvemuLine{.kind = EvemuLineKind::event, .event = {*time, *type, *code, *value}};
}

// Accepts hex digits, blanks and dashes with at least one digit among them; the numbers themselves
// are not kept.
bool isDescription(std::string_view rest)
{
    bool digits = false;
    for (const char c : rest) {
        if (isHexDigit(c)) {
            digits = true;
        } else if (!isBlank(c) && c != '-') {
            return false;
        }
    }
    return digits;
}

} // namespace

EvemuLine parseEvemuLine(std::string_view line)
{
    const std::string_view text = harnox::trimWhitespace(line);
    if (text.empty()) {
        return EvemuLine{.kind = EvemuLineKind::blank};
    }
    if (text.front() == '#') {
        const std::string_view comment = harnox::trimWhitespace(text.substr(1));
        // The space after the word is part of the test, and the comment is already trimmed: "#
        // EVEMU 1.3" is a header, "# EVEMU" alone a plain comment.
        return EvemuLine{.kind = comment.starts_with("EVEMU ") ? EvemuLineKind::header : EvemuLineKind::comment};
    }
    if (text.size() < 2 || text[1] != ':') {
        return {};
    }
    const std::string_view rest = text.substr(2);
    // A blank must follow the colon, so "N:Mouse" is refused. A bare "N:" passes here and fails
    // below for its empty name.
    if (!rest.empty() && !isBlank(rest.front())) {
        return {};
    }
    switch (text.front()) {
    case 'E':
        return eventLine(rest);
    case 'N': {
        const std::string_view name = harnox::trimWhitespace(rest);
        return name.empty() ? EvemuLine{} : EvemuLine{.kind = EvemuLineKind::name, .name = name};
    }
    case 'I':
    case 'P':
    case 'B':
    case 'A':
        return isDescription(rest) ? EvemuLine{.kind = EvemuLineKind::description} : EvemuLine{};
    default:
        return {};
    }
}

} // namespace pelloro::recording
