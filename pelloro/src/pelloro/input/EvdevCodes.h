#pragma once

#include <cstdint>

/// The Linux kernel's input event types and codes that Pelloro reads. They are
/// part of the kernel's stable interface (linux/input-event-codes.h), spelt out
/// here so that recordings of kernel events are read on every platform; the
/// Linux build checks them against the kernel's header.
namespace pelloro::input::evdev {

inline constexpr std::uint16_t typeSyn = 0x00;
inline constexpr std::uint16_t typeKey = 0x01;
inline constexpr std::uint16_t typeRel = 0x02;
inline constexpr std::uint16_t typeAbs = 0x03;

inline constexpr std::uint16_t synReport = 0;
inline constexpr std::uint16_t synDropped = 3;

inline constexpr std::uint16_t relX = 0x00;
inline constexpr std::uint16_t relY = 0x01;
inline constexpr std::uint16_t relHWheel = 0x06;
inline constexpr std::uint16_t relWheel = 0x08;
inline constexpr std::uint16_t relWheelHiRes = 0x0b;
inline constexpr std::uint16_t relHWheelHiRes = 0x0c;

inline constexpr std::uint16_t btnLeft = 0x110;
inline constexpr std::uint16_t btnRight = 0x111;
inline constexpr std::uint16_t btnMiddle = 0x112;
inline constexpr std::uint16_t btnSide = 0x113;
inline constexpr std::uint16_t btnExtra = 0x114;
inline constexpr std::uint16_t btnForward = 0x115;
inline constexpr std::uint16_t btnBack = 0x116;

} // namespace pelloro::input::evdev
