/*
 * Cleans a device name in one pass: sequenceAt decodes the character at the front, and
 * deviceNameFrom keeps, replaces or drops it until the text or the byte limit ends.
 */
#include "pelloro/recording/DeviceName.h"

#include "harnox/platform/Whitespace.h"

#include <algorithm>
#include <utility>

namespace pelloro::recording {
namespace {

// U+FFFD in UTF-8; its three bytes count towards the length limit.
constexpr std::string_view replacement = "\xEF\xBF\xBD";

/// The length of the well-formed UTF-8 sequence at the start of `text` and its
/// code point; length 0 when the first byte starts none.
std::pair<std::size_t, char32_t> sequenceAt(std::string_view text)
{
    const auto byte = [&text](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    // Needs at least one byte, which the caller's loop condition ensures.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t point = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        return {1, lead};
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, point = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, point = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, point = lead & 0x07, least = 0x10000;
    } else {
        // Continuation bytes, C0 and C1 (overlong forms only) and F5 upwards (beyond U+10FFFF)
        // start no character.
        return {0, 0};
    }
    if (text.size() < length) {
        return {0, 0};
    }
    for (std::size_t index = 1; index < length; ++index) {
        if ((byte(index) & 0xC0) != 0x80) {
            return {0, 0};
        }
        // Each further byte adds six bits: C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
        point = (point << 6) | (byte(index) & 0x3F);
    }
    // Overlong forms, surrogates and points beyond Unicode are not UTF-8.
    if (point < least || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) {
        return {0, 0};
    }
    return {length, point};
}

bool isControl(char32_t point)
{
    return point < 0x20 || (point >= 0x7F && point <= 0x9F);
}

} // namespace

std::string deviceNameFrom(std::string_view raw)
{
    raw = harnox::trimWhitespace(raw);
    std::string clean;
    clean.reserve(std::min(raw.size(), maxDeviceNameBytes));
    while (!raw.empty()) {
        const auto [length, point] = sequenceAt(raw);
        const std::string_view character = length == 0 ? replacement : raw.substr(0, length);
        // A bad sequence costs one byte only, so reading picks up again at the next good
        // character: E2 82 41 gives two replacements and "A".
        raw.remove_prefix(length == 0 ? 1 : length);
        if (length != 0 && isControl(point)) {
            continue;
        }
        // Tested before appending, so no character is split: at 254 bytes a two-byte one ends the
        // name.
        if (clean.size() + character.size() > maxDeviceNameBytes) {
            break;
        }
        clean += character;
    }
    // Trimmed again, since a dropped control character or the cut can leave white space at the
    // end.
    return std::string(harnox::trimWhitespace(clean));
}

} // namespace pelloro::recording
