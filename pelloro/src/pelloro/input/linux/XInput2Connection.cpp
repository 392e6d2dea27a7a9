/*
 * Turns an X server's raw input events into reports. `run` alternates between draining the
 * connection and sleeping until the server or the stop signal is readable; the events drained are
 * filtered, matched to a device and translated, and their reports go to the queue in batches. The
 * device list fills as devices first report and outlives a run, so indices and motion fractions
 * carry over to the next one.
 */
#include "pelloro/input/linux/XInput2Connection.h"

#include "pelloro/input/ReportContent.h"
#include "pelloro/input/ReportQueue.h"
#include "pelloro/input/SourceStatus.h"
#include "pelloro/input/linux/MonotonicClock.h"
#include "pelloro/input/linux/ReadableWait.h"
#include "pelloro/input/linux/StopSignal.h"
#include "pelloro/input/linux/XInputDeviceQuery.h"

#include <poll.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace pelloro::input {
namespace {

constexpr std::size_t maxDevices = 64;
// Reports are handed over at least this often while a flood is read.
constexpr std::size_t batchReports = 256;
// What a wait names.
constexpr std::uint64_t stopTag = 0;
constexpr std::uint64_t serverTag = 1;

} // namespace

XInput2Connection::XInput2Connection(XcbConnection connection, xcb_window_t root, std::uint8_t opcode)
    : _connection(std::move(connection)), _root(root), _opcode(opcode)
{
}

bool XInput2Connection::select(bool on)
{
    // The request wants the header with its mask words right behind it; the 1 is the mask's length
    // in 32-bit words.
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t bits;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, 0};
    if (on) {
        mask.bits = XCB_INPUT_XI_EVENT_MASK_RAW_MOTION | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS |
                    XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE;
    }
    const xcb_void_cookie_t cookie = xcb_input_xi_select_events_checked(_connection.get(), _root, 1, &mask.head);
    // Waits for the server's verdict, so a refusal is known here instead of arriving later among
    // the events.
    const XcbReply<xcb_generic_error_t> error(xcb_request_check(_connection.get(), cookie));
    return !error && !_broken();
}

void XInput2Connection::run(StopSignal& stop, ReportQueue& queue, SourceStatus& status)
{
    // A queue of an earlier run may not be this one: name the devices again.
    for (const Device& device : _devices) {
        queue.addDevice(DeviceInfo{.index = device.index, .name = device.name});
    }
    std::vector<RawReport> reports;
    std::vector<std::uint64_t> ready;
    ReadableWait wait;
    if (!wait.valid() || !wait.add(stop.fd(), stopTag) ||
        !wait.add(xcb_get_file_descriptor(_connection.get()), serverTag)) {
        status.set(SourceProblem::failed, std::string("epoll: ") + std::strerror(errno), &queue);
    } else {
        // Reads before the first wait: XCB may already have moved events from the socket into its
        // own queue, for example while `select` waited for its answer, and epoll would not report
        // those.
        for (std::int64_t stamp = monotonicMicros(); _readPending(stamp, reports, queue);
             stamp = monotonicMicros()) {
            if (!wait.wait(ready)) {
                status.set(SourceProblem::failed, std::string("epoll_wait: ") + std::strerror(errno), &queue);
                break;
            }
            if (std::find(ready.begin(), ready.end(), stopTag) != ready.end()) {
                select(false);
                return;
            }
        }
        if (_broken()) {
            status.set(SourceProblem::failed, "the connection to the X server broke", &queue);
        }
    }
    // Nothing more to read: wait for the stop.
    pollfd stopped{.fd = stop.fd(), .events = POLLIN, .revents = 0};
    while (::poll(&stopped, 1, -1) < 0 && errno == EINTR) {
    }
}

bool XInput2Connection::_readPending(std::int64_t stampMicros, std::vector<RawReport>& reports, ReportQueue& queue)
{
    // Everything read together arrived together: one stamp for it. One read of
    // the connection takes what is there; the rest comes from XCB's queue
    // (asking the connection again would cost a read per event, at 8000 events
    // a second).
    bool read = false;
    while (const XcbReply<xcb_generic_event_t> event{std::exchange(read, true)
                                                        ? xcb_poll_for_queued_event(_connection.get())
                                                        : xcb_poll_for_event(_connection.get())}) {
        const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event.get());
        // The top bit only marks events sent by another client. Extension events share one type,
        // so the opcode tells XInput's from the rest.
        if ((event->response_type & 0x7f) == XCB_GE_GENERIC && generic->extension == _opcode) {
            _handle(*reinterpret_cast<const xcb_input_raw_button_press_event_t*>(event.get()), stampMicros, reports,
                    queue);
        }
        if (reports.size() >= batchReports) {
            queue.push(reports);
            reports.clear();
        }
    }
    // With 600 reports pending, two batches of 256 have gone already and 88 go here; this last
    // batch may be empty.
    queue.push(reports);
    reports.clear();
    return !_broken();
}

void XInput2Connection::_handle(const xcb_input_raw_button_press_event_t& event, std::int64_t timeMicros,
                                std::vector<RawReport>& reports, ReportQueue& queue)
{
    if (!isRawInputEvent(event.event_type)) {
        return;
    }
    // The selection is on master devices, so the source is what names the device behind the event;
    // `deviceid` stands in when there is none.
    Device* device = _deviceFor(event.sourceid != 0 ? event.sourceid : event.deviceid, queue);
    if (device == nullptr) {
        return;
    }
    RawReport report{.timeMicros = timeMicros, .device = device->index};
    // Translation updates `device->rest` even if no report is pushed, so small motion is not lost:
    // 0.4 and then 0.7 give 0 counts and then 1.
    if (translateRawEvent(event, device->absolute, device->rest, report) && saysSomething(report)) {
        reports.push_back(report);
    }
}

// The pointer returned holds only until the next call, as adding a device may move the vector's
// elements.
XInput2Connection::Device* XInput2Connection::_deviceFor(std::uint16_t id, ReportQueue& queue)
{
    const auto found = std::find_if(_devices.begin(), _devices.end(), [id](const Device& d) { return d.id == id; });
    if (found != _devices.end()) {
        return &*found;
    }
    // A device past the limit gets no index and its events are dropped, without a query to the
    // server.
    if (_devices.size() == maxDevices) {
        return nullptr;
    }
    XInputDeviceFacts facts = queryXInputDevice(_connection.get(), id);
    // Entries are not removed, so the list's size is an unused index: the first device gets 0, the
    // next 1.
    Device device{.id = id,
                  .index = static_cast<DeviceIndex>(_devices.size()),
                  .name = std::move(facts.name),
                  .absolute = facts.absolute};
    queue.addDevice(DeviceInfo{.index = device.index, .name = device.name});
    _devices.push_back(std::move(device));
    return &_devices.back();
}

} // namespace pelloro::input
