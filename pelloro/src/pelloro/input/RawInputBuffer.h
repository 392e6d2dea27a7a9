#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace pelloro::input {

/// The layout of Windows raw input on 64-bit Windows (a RAWINPUTHEADER followed
/// by a RAWMOUSE), spelled out so that buffers can be read, and tested, without
/// the Windows headers; the Windows code checks it against the system's own
/// definitions when it compiles.
namespace rawInputLayout {
inline constexpr std::size_t headerBytes = 24;
inline constexpr std::size_t typeOffset = 0;
inline constexpr std::size_t sizeOffset = 4;
inline constexpr std::size_t deviceOffset = 8;
inline constexpr std::size_t wparamOffset = 16;

inline constexpr std::size_t mouseBytes = 24;
inline constexpr std::size_t mouseFlagsOffset = 0;
inline constexpr std::size_t buttonFlagsOffset = 4;
inline constexpr std::size_t buttonDataOffset = 6;
inline constexpr std::size_t lastXOffset = 12;
inline constexpr std::size_t lastYOffset = 16;

/// Records of a buffered read start on 8-byte boundaries.
inline constexpr std::size_t recordAlignment = 8;
/// RIM_TYPEMOUSE.
inline constexpr std::uint32_t typeMouse = 0;
/// RIM_INPUTSINK: the input arrived while another program had the focus.
inline constexpr std::uint64_t inputSink = 1;
} // namespace rawInputLayout

/// The flags of a raw-input mouse record (RI_MOUSE_*, MOUSE_MOVE_ABSOLUTE), as
/// the Windows headers define them.
namespace rawMouseFlag {
inline constexpr std::uint16_t leftDown = 0x0001;
inline constexpr std::uint16_t leftUp = 0x0002;
inline constexpr std::uint16_t rightDown = 0x0004;
inline constexpr std::uint16_t rightUp = 0x0008;
inline constexpr std::uint16_t middleDown = 0x0010;
inline constexpr std::uint16_t middleUp = 0x0020;
inline constexpr std::uint16_t button4Down = 0x0040;
inline constexpr std::uint16_t button4Up = 0x0080;
inline constexpr std::uint16_t button5Down = 0x0100;
inline constexpr std::uint16_t button5Up = 0x0200;
inline constexpr std::uint16_t wheel = 0x0400;
inline constexpr std::uint16_t hwheel = 0x0800;
/// In `moveFlags`: the motion is an absolute position.
inline constexpr std::uint16_t moveAbsolute = 0x0001;
/// One notch of the wheel (WHEEL_DELTA).
inline constexpr std::int32_t wheelDelta = 120;
} // namespace rawMouseFlag

/// One mouse record of raw input, as the system filled it in.
struct RawMouseRecord {
    /// The device's handle, which tells devices apart (0 for injected input).
    std::uint64_t device = 0;
    bool background = false;
    /// MOUSE_MOVE_* flags.
    std::uint16_t moveFlags = 0;
    /// RI_MOUSE_* flags.
    std::uint16_t buttonFlags = 0;
    /// The wheel's turn for RI_MOUSE_WHEEL and RI_MOUSE_HWHEEL, in 1/120 notches.
    std::int16_t buttonData = 0;
    std::int32_t lastX = 0;
    std::int32_t lastY = 0;

    bool operator==(const RawMouseRecord&) const = default;
};

/// What a walk over a buffer found.
struct RawInputWalk {
    std::uint32_t mice = 0;
    /// Keyboard and other devices' records, skipped.
    std::uint32_t others = 0;
    /// Records the buffer claimed but that did not fit it; the walk stopped at
    /// the first of them.
    std::uint32_t malformed = 0;

    bool operator==(const RawInputWalk&) const = default;
};

/// Walks the `count` records that a buffered read (GetRawInputBuffer) left in
/// `buffer` and hands every mouse record to `onMouse`, in order. Every size a
/// record states is checked against what is left of `buffer` before anything is
/// read; the walk stops at the first record that does not fit (too short for
/// its header or its mouse data, or reaching past the end), so a truncated or
/// oversized buffer is never read outside its bounds.
///   walkRawInputBuffer(buffer, 3, onMouse) == RawInputWalk{.mice = 2, .others = 1}
RawInputWalk walkRawInputBuffer(std::span<const std::byte> buffer, std::uint32_t count,
                                const std::function<void(const RawMouseRecord&)>& onMouse);

/// The mouse record of one raw-input message (GetRawInputData's whole record),
/// or nothing when it is another device's or does not fit `data`.
std::optional<RawMouseRecord> readRawMouseRecord(std::span<const std::byte> data);

} // namespace pelloro::input
