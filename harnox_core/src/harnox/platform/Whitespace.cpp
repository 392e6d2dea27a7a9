#include "harnox/platform/Whitespace.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace harnox {
namespace {

bool isWhitespace(std::uint32_t codePoint)
{
    return (codePoint >= 0x09 && codePoint <= 0x0D) || codePoint == 0x20 || codePoint == 0x85 ||
           codePoint == 0xA0 || codePoint == 0x1680 || (codePoint >= 0x2000 && codePoint <= 0x200A) ||
           codePoint == 0x2028 || codePoint == 0x2029 || codePoint == 0x202F || codePoint == 0x205F ||
           codePoint == 0x3000 || codePoint == 0xFEFF;
}

/// The code point encoded by exactly the bytes of `sequence`, if they are one
/// well-formed, shortest-form UTF-8 sequence of up to three bytes (every white
/// space fits in three).
std::optional<std::uint32_t> decodeOne(std::string_view sequence)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(sequence[i]); };
    const auto continuation = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
    switch (sequence.size()) {
    case 1:
        return byte(0) < 0x80 ? std::optional<std::uint32_t>(byte(0)) : std::nullopt;
    case 2:
        if ((byte(0) & 0xE0) != 0xC0 || !continuation(1)) {
            return std::nullopt;
        }
        if (const std::uint32_t value = ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu); value >= 0x80) {
            return value;
        }
        return std::nullopt; // overlong
    case 3:
        if ((byte(0) & 0xF0) != 0xE0 || !continuation(1) || !continuation(2)) {
            return std::nullopt;
        }
        if (const std::uint32_t value = ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
            value >= 0x800) {
            return value;
        }
        return std::nullopt; // overlong
    default:
        return std::nullopt;
    }
}

/// The length of the white space that `text` starts with (0 if none).
std::size_t leadingSpaceLength(std::string_view text)
{
    for (std::size_t length = 1; length <= 3 && length <= text.size(); ++length) {
        const auto codePoint = decodeOne(text.substr(0, length));
        if (codePoint) {
            return isWhitespace(*codePoint) ? length : 0;
        }
    }
    return 0;
}

/// The length of the white space that `text` ends with (0 if none).
std::size_t trailingSpaceLength(std::string_view text)
{
    for (std::size_t length = 1; length <= 3 && length <= text.size(); ++length) {
        const auto codePoint = decodeOne(text.substr(text.size() - length));
        if (codePoint) {
            return isWhitespace(*codePoint) ? length : 0;
        }
    }
    return 0;
}

} // namespace

std::string_view trimWhitespace(std::string_view text)
{
    for (std::size_t length = leadingSpaceLength(text); length != 0; length = leadingSpaceLength(text)) {
        text.remove_prefix(length);
    }
    for (std::size_t length = trailingSpaceLength(text); length != 0; length = trailingSpaceLength(text)) {
        text.remove_suffix(length);
    }
    return text;
}

} // namespace harnox
