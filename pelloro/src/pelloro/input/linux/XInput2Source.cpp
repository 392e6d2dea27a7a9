#include "pelloro/input/linux/XInput2Source.h"

#include "pelloro/input/ReportContent.h"
#include "pelloro/input/ReportQueue.h"
#include "pelloro/input/linux/StopSignal.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <poll.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

namespace pelloro::input {
namespace {

constexpr std::size_t maxDevices = 64;
// Reports are handed over at least this often while a flood is read.
constexpr std::size_t batchReports = 256;

std::int64_t monotonicMicros()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000 + now.tv_nsec / 1'000;
}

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

void addButton(RawReport& report, int button, bool press)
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

} // namespace

/// The source's X connection and what it knows of the server's devices. Used
/// by one thread at a time: the caller's in `connect`, the reading thread
/// after `start`.
class XInput2Source::Connection {
public:
    struct DisplayCloser {
        void operator()(Display* display) const { XCloseDisplay(display); }
    };

    Connection(Display* display, int opcode) : _display(display), _opcode(opcode)
    {
        // Without this, Xlib ends the process when the server goes away.
        XSetIOErrorExitHandler(_display.get(), &Connection::onLost, this);
    }

    Display* display() const { return _display.get(); }

    /// Asks the server for raw events, or for none; they are asked for before
    /// the reading thread starts, so none sent after `start` is missed.
    void select(bool on);
    /// Reads until `stop` is raised, then asks for no more events.
    void run(StopSignal& stop, ReportQueue& queue, SourceStatus& status);

private:
    struct Device {
        int id = 0;
        DeviceIndex index = 0;
        std::string name;
        bool absolute = false;
        double restX = 0;
        double restY = 0;
    };

    static void onLost(Display*, void* connection) { static_cast<Connection*>(connection)->_lost = true; }

    void _handle(const XIRawEvent& event, std::int64_t timeMicros, std::vector<RawReport>& reports,
                 ReportQueue& queue);
    Device* _deviceFor(int id, ReportQueue& queue);

    std::unique_ptr<Display, DisplayCloser> _display;
    const int _opcode;
    bool _lost = false;
    std::vector<Device> _devices;
};

void XInput2Source::Connection::select(bool on)
{
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (on) {
        XISetMask(bits, XI_RawMotion);
        XISetMask(bits, XI_RawButtonPress);
        XISetMask(bits, XI_RawButtonRelease);
    }
    XIEventMask mask{.deviceid = XIAllMasterDevices, .mask_len = sizeof bits, .mask = bits};
    XISelectEvents(display(), DefaultRootWindow(display()), &mask, 1);
    XSync(display(), False);
}

void XInput2Source::Connection::run(StopSignal& stop, ReportQueue& queue, SourceStatus& status)
{
    // A queue of an earlier run may not be this one: name the devices again.
    for (const Device& device : _devices) {
        queue.addDevice(DeviceInfo{.index = device.index, .name = device.name});
    }
    std::vector<RawReport> reports;
    std::int64_t stamp = monotonicMicros();
    while (!_lost) {
        // Events Xlib has read already are handled before sleeping.
        int queued = XEventsQueued(display(), QueuedAlready);
        if (queued == 0) {
            pollfd fds[2] = {{.fd = stop.fd(), .events = POLLIN, .revents = 0},
                             {.fd = ConnectionNumber(display()), .events = POLLIN, .revents = 0}};
            if (::poll(fds, 2, -1) < 0 && errno != EINTR) {
                status.set(SourceProblem::failed, std::string("poll: ") + std::strerror(errno), &queue);
                break;
            }
            if (fds[0].revents != 0) {
                select(false);
                return;
            }
            stamp = monotonicMicros();
            queued = XEventsQueued(display(), QueuedAfterReading);
        }
        for (; queued > 0 && !_lost; --queued) {
            XEvent event;
            XNextEvent(display(), &event);
            XGenericEventCookie& cookie = event.xcookie;
            if (cookie.type == GenericEvent && cookie.extension == _opcode && XGetEventData(display(), &cookie)) {
                _handle(*static_cast<const XIRawEvent*>(cookie.data), stamp, reports, queue);
                XFreeEventData(display(), &cookie);
            }
            if (reports.size() >= batchReports) {
                queue.push(reports);
                reports.clear();
            }
        }
        queue.push(reports);
        reports.clear();
    }
    if (_lost) {
        status.set(SourceProblem::failed, "the connection to the X server was lost", &queue);
    }
    // Nothing more to read: wait for the stop.
    pollfd wait{.fd = stop.fd(), .events = POLLIN, .revents = 0};
    while (::poll(&wait, 1, -1) < 0 && errno == EINTR) {
    }
}

void XInput2Source::Connection::_handle(const XIRawEvent& event, std::int64_t timeMicros,
                                        std::vector<RawReport>& reports, ReportQueue& queue)
{
    Device* device = _deviceFor(event.sourceid != 0 ? event.sourceid : event.deviceid, queue);
    if (device == nullptr) {
        return;
    }
    RawReport report{.timeMicros = timeMicros, .device = device->index};
    if (event.evtype == XI_RawMotion) {
        // raw_values holds one value for each axis set in the mask, in order.
        const double* value = event.raw_values;
        const int axes = std::min(event.valuators.mask_len * 8, 2);
        for (int axis = 0; axis < axes; ++axis) {
            if (!XIMaskIsSet(event.valuators.mask, axis)) {
                continue;
            }
            if (device->absolute) {
                report.flags |= reportFlag::absolute;
            } else if (axis == 0) {
                report.dx = takeCounts(device->restX, *value);
            } else {
                report.dy = takeCounts(device->restY, *value);
            }
            ++value;
        }
    } else if (event.evtype == XI_RawButtonPress || event.evtype == XI_RawButtonRelease) {
        addButton(report, event.detail, event.evtype == XI_RawButtonPress);
    }
    if (saysSomething(report)) {
        reports.push_back(report);
    }
}

XInput2Source::Connection::Device* XInput2Source::Connection::_deviceFor(int id, ReportQueue& queue)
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
    std::string name = "X input device " + std::to_string(id);
    // All devices are asked for: asking for one that has just gone would be an
    // X error, which Xlib's default handler answers by ending the process.
    int count = 0;
    if (XIDeviceInfo* all = XIQueryDevice(display(), XIAllDevices, &count)) {
        for (int i = 0; i < count; ++i) {
            if (all[i].deviceid != id) {
                continue;
            }
            if (all[i].name != nullptr && all[i].name[0] != '\0') {
                name = all[i].name;
            }
            for (int c = 0; c < all[i].num_classes; ++c) {
                const XIAnyClassInfo* info = all[i].classes[c];
                if (info->type == XIValuatorClass) {
                    const auto* valuator = reinterpret_cast<const XIValuatorClassInfo*>(info);
                    device.absolute = device.absolute || (valuator->number < 2 && valuator->mode == XIModeAbsolute);
                }
            }
        }
        XIFreeDeviceInfo(all);
    }
    device.name = std::move(name);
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
    // A busy server may have no room for another connection for a moment (the
    // connection is refused with EAGAIN): try again, briefly.
    std::unique_ptr<Display, Connection::DisplayCloser> display(XOpenDisplay(name));
    for (int attempt = 1; !display && errno == EAGAIN && attempt < 5; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        display.reset(XOpenDisplay(name));
    }
    if (!display) {
        _status.set(SourceProblem::unavailable, std::string("cannot open the X display ") + XDisplayName(name));
        return false;
    }
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    if (!XQueryExtension(display.get(), "XInputExtension", &opcode, &firstEvent, &firstError)) {
        _status.set(SourceProblem::unavailable, "the X server has no XInput extension");
        return false;
    }
    int major = 2;
    int minor = 2;
    if (XIQueryVersion(display.get(), &major, &minor) != Success || major * 100 + minor < 202) {
        _status.set(SourceProblem::unavailable, "the X server speaks XInput " + std::to_string(major) + "." +
                                                     std::to_string(minor) + ", not 2.2");
        return false;
    }
    _xwayland = XQueryExtension(display.get(), "XWAYLAND", &firstEvent, &firstEvent, &firstError);
    _connection = std::make_unique<Connection>(display.release(), opcode);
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
    queue.setProblem(SourceProblem::none);
    _connection->select(true);
    _thread = std::thread([this, &queue] { _connection->run(*_stop, queue, _status); });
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
