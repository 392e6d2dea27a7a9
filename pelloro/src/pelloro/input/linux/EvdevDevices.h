#pragma once

#include "pelloro/input/linux/UniqueFd.h"

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelloro::input {

/// A Linux input device opened for reading.
struct EvdevDevice {
    UniqueFd fd;
    /// The kernel's name for it (never empty: the node's name when it has none).
    std::string name;
    /// The device number of its node, which tells a node opened already; 0 for
    /// a descriptor that is no device node (a test feed).
    dev_t number = 0;
};

/// What opening one node found.
enum class EvdevOpenResult : std::uint8_t {
    /// A pointing device: it reports relative X and Y.
    pointing,
    /// Another kind of input device (a keyboard, a touchpad), or no input device.
    other,
    /// No permission to read it.
    denied,
    /// Gone or failing.
    failed,
};

/// Opens the input device node at `path` without blocking and keeps it in
/// `device` when it is a pointing device (EVIOCGBIT says it reports REL_X and
/// REL_Y).
EvdevOpenResult openPointingDevice(const std::string& path, EvdevDevice& device);

/// The pointing devices of a system, and the ones it may not read.
struct EvdevScan {
    std::vector<EvdevDevice> devices;
    /// Event nodes that could not be opened for lack of permission.
    std::size_t denied = 0;
    /// Those of them that are pointing devices, as sysfs (readable by all) tells.
    std::size_t deniedPointing = 0;
    /// The system's words for what went wrong, if anything (for a log).
    std::string detail;
};

/// Opens every pointing device among the `event*` nodes of `inputFolder`;
/// `sysfsFolder` (with one `eventN/device/capabilities/rel` per node) tells
/// which of the nodes it may not open are pointing devices.
EvdevScan scanPointingDevices(const std::string& inputFolder = "/dev/input",
                              const std::string& sysfsFolder = "/sys/class/input");

/// The names of the event nodes in `folder`, sorted; none, and the system's
/// words in `detail`, when it cannot be read.
std::vector<std::string> eventNodeNames(const std::string& folder, std::string& detail);

/// Whether `name` names an event node: "event" followed by digits only.
bool isEventNodeName(std::string_view name);

/// Whether a sysfs bit mask of relative axes (hexadecimal words, the lowest
/// last, as in `capabilities/rel`) holds REL_X and REL_Y.
bool maskHasRelativeXY(std::string_view mask);

} // namespace pelloro::input
