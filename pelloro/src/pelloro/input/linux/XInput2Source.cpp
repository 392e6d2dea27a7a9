#include "pelloro/input/linux/XInput2Source.h"

#include "pelloro/input/ReportContent.h"
#include "pelloro/input/ReportQueue.h"
#include "pelloro/input/linux/StopSignal.h"
#include "pelloro/input/linux/ThreadName.h"

#include <poll.h>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace pelloro::input {
namespace {

constexpr std::size_t maxDevices = 64;
// Reports are handed over at least this often while a flood is read.
constexpr std::size_t batchReports = 256;

// Whole counts out of `rest` plus `value`, the fraction kept in `rest`. A
// value that is no number, or absurdly large, is not counted.
std::int32_t takeCounts(double& rest, double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 1e9) {
        return 0;
    }
    rest += value;
    const double whole = std::trunc(rest);
    rest -= whole;
    return static_cast<std::int32_t>(whole);
}

double valueOf(const xcb_input_fp3232_t& fixed)
{
    return fixed.integral + static_cast<double>(fixed.frac) / 4294967296.0;
}

void addButton(RawReport& report, std::uint32_t button, bool press)
{
    std::uint8_t bit = 0;
    switch (button) {
    case 1:
        bit = buttonBit::left;
        break;
    case 2:
        bit = buttonBit::middle;
        break;
    case 3:
        bit = buttonBit::right;
        break;
    case 8:
        bit = buttonBit::back;
        break;
    case 9:
        bit = buttonBit::forward;
        break;
    case 4:
    case 5:
        report.wheel = static_cast<std::int16_t>(press ? (button == 4 ? 1 : -1) : 0);
        return;
    case 6:
    case 7:
        report.hwheel = static_cast<std::int16_t>(press ? (button == 7 ? 1 : -1) : 0);
        return;
    default:
        return;
    }
    (press ? report.pressed : report.released) |= bit;
}

struct Freer {
    void operator()(void* memory) const { std::free(memory); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, Freer>;

struct Disconnecter {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using XcbConnection = std::unique_ptr<xcb_connection_t, Disconnecter>;

} // namespace

/// The source's X connection and what it knows of the server's devices. XCB
/// rather than Xlib: Xlib ends the whole process when a connection breaks
/// (unless a process-wide handler says otherwise), XCB only marks the
/// connection as broken.
class XInput2Source::Connection {
public:
    Connection(XcbConnection connection, xcb_window_t root, std::uint8_t opcode)
        : _connection(std::move(connection)), _root(root), _opcode(opcode)
    {
    }

    /// Asks the server for raw events, or for none; they are asked for before
    /// the reading thread starts, so none sent after `start` is missed.
    bool select(bool on);
    /// Reads until `stop` is raised, then asks for no more events.
    void run(StopSignal& stop, ReportQueue& queue, SourceStatus& status);

private:
    struct Device {
        std::uint16_t id = 0;
        DeviceIndex index = 0;
        std::string name;
        bool absolute = false;
        double restX = 0;
        double restY = 0;
    };

    bool _broken() const { return xcb_connection_has_error(_connection.get()) != 0; }
    void _handle(const xcb_input_raw_button_press_event_t& event, std::int64_t timeMicros,
                 std::vector<RawReport>& reports, ReportQueue& queue);
    Device* _deviceFor(std::uint16_t id, ReportQueue& queue);

    XcbConnection _connection;
    const xcb_window_t _root;
    const std::uint8_t _opcode;
    std::vector<Device> _devices;
};

bool XInput2Source::Connection::select(bool on)
{
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t bits;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, 0};
    if (on) {
        mask.bits = XCB_INPUT_XI_EVENT_MASK_RAW_MOTION | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS |
                    XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE;
    }
    const xcb_void_cookie_t cookie = xcb_input_xi_select_events_checked(_connection.get(), _root, 1, &mask.head);
    const XcbReply<xcb_generic_error_t> error(xcb_request_check(_connection.get(), cookie));
    return !error && !_broken();
}

void XInput2Source::Connection::run(StopSignal& stop, ReportQueue& queue, SourceStatus& status)
{
    // A queue of an earlier run may not be this one: name the devices again.
    for (const Device& device : _devices) {
        queue.addDevice(DeviceInfo{.index = device.index, .name = device.name});
    }
    std::vector<RawReport> reports;
    std::int64_t stamp = monotonicMicros();
    for (;;) {
        // Everything read together arrived together: one stamp for it. One read
        // of the connection takes what is there; the rest comes from XCB's queue
        // (asking the connection again would cost a read per event, at 8000
        // events a second).
        bool read = false;
        while (const XcbReply<xcb_generic_event_t> event{
                   std::exchange(read, true) ? xcb_poll_for_queued_event(_connection.get())
                                             : xcb_poll_for_event(_connection.get())}) {
            const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event.get());
            if ((event->response_type & 0x7f) == XCB_GE_GENERIC && generic->extension == _opcode) {
                _handle(*reinterpret_cast<const xcb_input_raw_button_press_event_t*>(event.get()), stamp, reports,
                        queue);
            }
            if (reports.size() >= batchReports) {
                queue.push(reports);
                reports.clear();
            }
        }
        queue.push(reports);
        reports.clear();
        if (_broken()) {
            status.set(SourceProblem::failed, "the connection to the X server broke", &queue);
            break;
        }
        pollfd fds[2] = {{.fd = stop.fd(), .events = POLLIN, .revents = 0},
                         {.fd = xcb_get_file_descriptor(_connection.get()), .events = POLLIN, .revents = 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) {
            status.set(SourceProblem::failed, std::string("poll: ") + std::strerror(errno), &queue);
            break;
        }
        if (fds[0].revents != 0) {
            select(false);
            return;
        }
        stamp = monotonicMicros();
    }
    // Nothing more to read: wait for the stop.
    pollfd wait{.fd = stop.fd(), .events = POLLIN, .revents = 0};
    while (::poll(&wait, 1, -1) < 0 && errno == EINTR) {
    }
}

void XInput2Source::Connection::_handle(const xcb_input_raw_button_press_event_t& event, std::int64_t timeMicros,
                                        std::vector<RawReport>& reports, ReportQueue& queue)
{
    const bool press = event.event_type == XCB_INPUT_RAW_BUTTON_PRESS;
    if (event.event_type != XCB_INPUT_RAW_MOTION && !press && event.event_type != XCB_INPUT_RAW_BUTTON_RELEASE) {
        return;
    }
    Device* device = _deviceFor(event.sourceid != 0 ? event.sourceid : event.deviceid, queue);
    if (device == nullptr) {
        return;
    }
    RawReport report{.timeMicros = timeMicros, .device = device->index};
    if (event.event_type == XCB_INPUT_RAW_MOTION) {
        // The mask says which axes come, and the values follow, one for each
        // axis in the mask: first as the server moves the pointer, then raw.
        // The event's stated length bounds what is read.
        const std::uint32_t* mask = xcb_input_raw_button_press_valuator_mask(&event);
        std::size_t axes = 0;
        for (std::uint16_t word = 0; word < event.valuators_len; ++word) {
            axes += static_cast<std::size_t>(std::popcount(mask[word]));
        }
        const std::size_t needed = event.valuators_len * 4u + axes * 2u * sizeof(xcb_input_fp3232_t);
        if (needed > std::size_t{event.length} * 4u) {
            return;
        }
        const xcb_input_fp3232_t* raw = xcb_input_raw_button_press_axisvalues_raw(&event);
        std::size_t at = 0;
        for (std::uint32_t axis = 0; axis < 2 && event.valuators_len > 0; ++axis) {
            if ((mask[0] & (1u << axis)) == 0) {
                continue;
            }
            if (device->absolute) {
                report.flags |= reportFlag::absolute;
            } else {
                double& rest = axis == 0 ? device->restX : device->restY;
                (axis == 0 ? report.dx : report.dy) = takeCounts(rest, valueOf(raw[at]));
            }
            ++at;
        }
    } else {
        addButton(report, event.detail, press);
    }
    if (saysSomething(report)) {
        reports.push_back(report);
    }
}

XInput2Source::Connection::Device* XInput2Source::Connection::_deviceFor(std::uint16_t id, ReportQueue& queue)
{
    const auto found = std::find_if(_devices.begin(), _devices.end(), [id](const Device& d) { return d.id == id; });
    if (found != _devices.end()) {
        return &*found;
    }
    if (_devices.size() == maxDevices) {
        return nullptr;
    }
    Device device;
    device.id = id;
    device.index = static_cast<DeviceIndex>(_devices.size());
    device.name = "X input device " + std::to_string(id);
    const XcbReply<xcb_input_xi_query_device_reply_t> reply(xcb_input_xi_query_device_reply(
        _connection.get(), xcb_input_xi_query_device(_connection.get(), id), nullptr));
    if (reply) {
        for (auto info = xcb_input_xi_query_device_infos_iterator(reply.get()); info.rem > 0;
             xcb_input_xi_device_info_next(&info)) {
            if (info.data->deviceid != id) {
                continue;
            }
            const int length = xcb_input_xi_device_info_name_length(info.data);
            if (length > 0) {
                device.name.assign(xcb_input_xi_device_info_name(info.data), static_cast<std::size_t>(length));
            }
            for (auto each = xcb_input_xi_device_info_classes_iterator(info.data); each.rem > 0;
                 xcb_input_device_class_next(&each)) {
                if (each.data->type == XCB_INPUT_DEVICE_CLASS_TYPE_VALUATOR &&
                    each.data->len * 4u >= sizeof(xcb_input_valuator_class_t)) {
                    const auto* valuator = reinterpret_cast<const xcb_input_valuator_class_t*>(each.data);
                    device.absolute = device.absolute ||
                                      (valuator->number < 2 && valuator->mode == XCB_INPUT_VALUATOR_MODE_ABSOLUTE);
                }
            }
        }
    }
    queue.addDevice(DeviceInfo{.index = device.index, .name = device.name});
    _devices.push_back(std::move(device));
    return &_devices.back();
}

XInput2Source::XInput2Source(std::string displayName) : _displayName(std::move(displayName)) {}

XInput2Source::~XInput2Source()
{
    stop();
}

bool XInput2Source::connect()
{
    if (_connection) {
        return true;
    }
    const char* name = _displayName.empty() ? nullptr : _displayName.c_str();
    int screenNumber = 0;
    XcbConnection connection(xcb_connect(name, &screenNumber));
    // A busy server may have no room for another connection for a moment (the
    // connection is refused with EAGAIN): try again, briefly.
    for (int attempt = 1; xcb_connection_has_error(connection.get()) != 0 && errno == EAGAIN && attempt < 5;
         ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        connection.reset(xcb_connect(name, &screenNumber));
    }
    const std::string display = name != nullptr ? name : (std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
    if (xcb_connection_has_error(connection.get()) != 0) {
        _status.set(SourceProblem::unavailable, "cannot open the X display " + display);
        return false;
    }
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(connection.get(), &xcb_input_id);
    if (input == nullptr || !input->present) {
        _status.set(SourceProblem::unavailable, "the X server has no XInput extension");
        return false;
    }
    const XcbReply<xcb_input_xi_query_version_reply_t> version(xcb_input_xi_query_version_reply(
        connection.get(), xcb_input_xi_query_version(connection.get(), 2, 2), nullptr));
    if (!version || version->major_version * 100 + version->minor_version < 202) {
        _status.set(SourceProblem::unavailable, "the X server does not speak XInput 2.2");
        return false;
    }
    constexpr std::string_view xwayland = "XWAYLAND";
    const XcbReply<xcb_query_extension_reply_t> xwaylandReply(xcb_query_extension_reply(
        connection.get(), xcb_query_extension(connection.get(), xwayland.size(), xwayland.data()), nullptr));
    _xwayland = xwaylandReply && xwaylandReply->present;

    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int i = 0; i < screenNumber && screen.rem > 1; ++i) {
        xcb_screen_next(&screen);
    }
    _connection = std::make_unique<Connection>(std::move(connection), screen.data->root, input->major_opcode);
    _status.set(SourceProblem::none,
                _xwayland ? "XWayland: raw events come only while the pointer is over an X client's window" : "");
    return true;
}

bool XInput2Source::start(ReportQueue& queue)
{
    if (_thread.joinable()) {
        return true;
    }
    if (!connect()) {
        queue.setProblem(_status.problem());
        return false;
    }
    _stop = std::make_unique<StopSignal>();
    if (!_stop->valid()) {
        _status.set(SourceProblem::failed, std::string("eventfd: ") + std::strerror(errno), &queue);
        return false;
    }
    if (!_connection->select(true)) {
        _status.set(SourceProblem::failed, "the X server refused to send raw events", &queue);
        return false;
    }
    _status.set(_status.problem(), _status.detail(), &queue);
    _thread = std::thread([this, &queue] {
        nameInputThread();
        _connection->run(*_stop, queue, _status);
    });
    return true;
}

void XInput2Source::stop()
{
    if (!_thread.joinable()) {
        return;
    }
    _stop->raise();
    _thread.join();
}

} // namespace pelloro::input
