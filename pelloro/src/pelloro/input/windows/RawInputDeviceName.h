#pragma once

#include <cstdint>
#include <string>

namespace pelloro::input {

/// A name for the raw-input device with `handle` (UTF-8, never empty): the
/// product name the device gives, where the system lets it be asked;
/// otherwise the system's device path (RIDI_DEVICENAME); for input that no
/// device sent (handle 0: injected by a program) "injected input".
std::string rawInputDeviceName(std::uint64_t handle);

} // namespace pelloro::input
