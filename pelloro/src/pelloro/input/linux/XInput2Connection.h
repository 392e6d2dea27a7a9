#pragma once

#include "pelloro/input/RawReport.h"
#include "pelloro/input/linux/XInputRawEvent.h"
#include "pelloro/input/linux/XcbHandles.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pelloro::input {

class ReportQueue;
class SourceStatus;
class StopSignal;

/// The X connection of an `XInput2Source` and what it knows of the server's
/// devices: asks for raw events on the root window, reads them on the source's
/// thread, and hands them to the queue as reports, each stamped with the
/// monotonic clock when its event reached Pelloro (events read together share a
/// stamp). Devices are the events' source devices, numbered as they first
/// report and named as the server names them (at most 64).
class XInput2Connection {
public:
    XInput2Connection(XcbConnection connection, xcb_window_t root, std::uint8_t opcode);

    /// Asks the server for raw events, or for none; they are asked for before
    /// the reading thread starts, so none sent after `start` is missed.
    bool select(bool on);
    /// Reads until `stop` is raised, then asks for no more events. A broken
    /// connection sets the problem `failed` and waits for the stop.
    void run(StopSignal& stop, ReportQueue& queue, SourceStatus& status);

private:
    struct Device {
        std::uint16_t id = 0;
        DeviceIndex index = 0;
        std::string name;
        bool absolute = false;
        RawAxisRest rest{};
    };

    bool _broken() const { return xcb_connection_has_error(_connection.get()) != 0; }
    /// Reads everything the connection holds; false once it is broken.
    bool _readPending(std::int64_t stampMicros, std::vector<RawReport>& reports, ReportQueue& queue);
    void _handle(const xcb_input_raw_button_press_event_t& event, std::int64_t timeMicros,
                 std::vector<RawReport>& reports, ReportQueue& queue);
    Device* _deviceFor(std::uint16_t id, ReportQueue& queue);

    XcbConnection _connection;
    const xcb_window_t _root;
    const std::uint8_t _opcode;
    std::vector<Device> _devices;
};

} // namespace pelloro::input
