#pragma once

#include <cstdint>
#include <string_view>

namespace pelloro::recording {

/// One kernel input event of a recording.
struct EvemuEvent {
    /// The event's time in microseconds, on whatever clock the recording used.
    std::int64_t timeMicros = 0;
    std::uint16_t type = 0;
    std::uint16_t code = 0;
    std::int32_t value = 0;

    bool operator==(const EvemuEvent&) const = default;
};

enum class EvemuLineKind : std::uint8_t {
    /// Nothing but white space.
    blank,
    /// A comment: "#" and anything.
    comment,
    /// The comment that opens evemu's newer files: "# EVEMU 1.3".
    header,
    /// "N: <the device's name>".
    name,
    /// A line of the device's description we do not need: "I:" (bus, vendor,
    /// product, version), "P:" (properties), "B:" (event bits), "A:" (an
    /// absolute axis), each followed by numbers.
    description,
    /// "E: <seconds>.<microseconds> <type> <code> <value>", perhaps followed by
    /// a comment.
    event,
    /// Anything else, and event lines whose fields are out of range.
    garbage,
};

/// What one line of evemu's text format says. Type and code are hexadecimal (1
/// to 4 digits, "0002" or "2"), the value decimal within 32 bits, zero padding
/// allowed ("-013"); the seconds have at most 12 digits and the fraction 1 to 6
/// (a decimal fraction: "0.5" is half a second).
///   parseEvemuLine("E: 1.000250 0002 0000 -3").event == EvemuEvent{1'000'250, 2, 0, -3}
struct EvemuLine {
    EvemuLineKind kind = EvemuLineKind::garbage;
    /// The name of a `name` line, trimmed (not yet checked as UTF-8).
    std::string_view name{};
    /// The event of an `event` line.
    EvemuEvent event{};
};

EvemuLine parseEvemuLine(std::string_view line);

} // namespace pelloro::recording
