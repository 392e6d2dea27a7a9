#include "pelloro/input/linux/EvdevSource.h"

#include "pelloro/input/ReportQueue.h"
#include "pelloro/input/linux/MonotonicClock.h"
#include "pelloro/input/linux/ReadableWait.h"
#include "pelloro/input/linux/ThreadName.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace pelloro::input {
namespace {

// What a wait names: the stop signal, the folder's watch, and each device by
// its index from `firstDeviceTag` on.
constexpr std::uint64_t stopTag = 0;
constexpr std::uint64_t watchTag = 1;
constexpr std::uint64_t firstDeviceTag = 2;

std::string describeError(const std::string& name, int error)
{
    return name + ": " + std::strerror(error);
}

// The kernel stamps every report, so reading later costs no precision: while
// reports come more often than every two milliseconds, the thread sleeps out the
// rest of a millisecond before it waits again and then reads what came meanwhile
// together (eight reports of an 8 kHz mouse), an eighth of the wake-ups. A mouse's
// buffer in the kernel holds about five milliseconds of motion at 8 kHz.
constexpr std::int64_t readPaceMicros = 1000;

void paceReads(std::int64_t wokeAt, std::int64_t previousWake)
{
    if (wokeAt - previousWake >= 2 * readPaceMicros) {
        return;
    }
    const std::int64_t until = wokeAt + readPaceMicros;
    const timespec at{.tv_sec = until / 1'000'000, .tv_nsec = (until % 1'000'000) * 1'000};
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
}

} // namespace

EvdevSource::EvdevSource(std::vector<EvdevDevice> devices, std::string watchFolder,
                         EvdevReader::ClockOffset clockOffset)
    : _watchFolder(std::move(watchFolder)), _clockOffset(std::move(clockOffset))
{
    for (EvdevDevice& device : devices) {
        _addDevice(std::move(device));
    }
}

EvdevSource::~EvdevSource()
{
    stop();
}

bool EvdevSource::start(ReportQueue& queue)
{
    if (_thread.joinable()) {
        return true;
    }
    _stop.emplace();
    if (!_stop->valid()) {
        _status.set(SourceProblem::failed, describeError("eventfd", errno), &queue);
        return false;
    }
    if (_devices.empty() && _watchFolder.empty()) {
        _status.set(SourceProblem::noDevice, {}, &queue);
        return false;
    }
    if (!_watchFolder.empty() && !_watch) {
        // Without the watch, devices plugged in later are simply not read.
        _watch.reset(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
        if (_watch && ::inotify_add_watch(_watch.get(), _watchFolder.c_str(), IN_CREATE | IN_ATTRIB) < 0) {
            _watch.reset();
        }
    }
    _status.set(_devices.empty() ? SourceProblem::noDevice : SourceProblem::none, {}, &queue);
    _thread = std::thread([this, &queue] {
        nameInputThread();
        _run(queue);
    });
    return true;
}

void EvdevSource::stop()
{
    if (!_thread.joinable()) {
        return;
    }
    _stop->raise();
    _thread.join();
}

void EvdevSource::_run(ReportQueue& queue)
{
    std::vector<RawReport> reports;
    std::vector<std::uint64_t> ready;
    ReadableWait wait;
    if (!wait.valid() || !wait.add(_stop->fd(), stopTag)) {
        _status.set(SourceProblem::failed, describeError("epoll", errno), &queue);
        return;
    }
    if (_watch) {
        wait.add(_watch.get(), watchTag);
    }
    // A queue of an earlier run may not be this one: name the devices again.
    for (const std::unique_ptr<Device>& device : _devices) {
        device->announced = false;
    }
    _watchDevices(wait, 0);
    _announceDevices(queue);
    std::int64_t previousWake = 0;
    for (;;) {
        if (!wait.wait(ready)) {
            _status.set(SourceProblem::failed, describeError("epoll_wait", errno), &queue);
            return;
        }
        if (std::find(ready.begin(), ready.end(), stopTag) != ready.end()) {
            return;
        }
        const std::int64_t wokeAt = monotonicMicros();

        reports.clear();
        bool newNodes = false;
        for (const std::uint64_t tag : ready) {
            if (tag == watchTag) {
                newNodes = true;
                continue;
            }
            const auto tagged = [tag](const std::unique_ptr<Device>& d) { return d->index + firstDeviceTag == tag; };
            const auto device = std::find_if(_devices.begin(), _devices.end(), tagged);
            if (device != _devices.end() && !_readDevice(**device, reports, queue)) {
                (*device)->ended = true;
            }
        }
        const bool read = !reports.empty();
        queue.push(reports);
        _dropEnded(wait, queue);

        if (newNodes) {
            const std::size_t known = _devices.size();
            _takeNewNodes();
            _watchDevices(wait, known);
            _dropEnded(wait, queue);
            _announceDevices(queue);
            if (!_devices.empty() && _status.problem() != SourceProblem::none) {
                _status.set(SourceProblem::none, {}, &queue);
            }
        }
        if (read) {
            paceReads(wokeAt, previousWake);
            previousWake = wokeAt;
        }
    }
}

void EvdevSource::_watchDevices(ReadableWait& wait, std::size_t from)
{
    for (std::size_t i = from; i < _devices.size(); ++i) {
        Device& device = *_devices[i];
        if (!wait.add(device.reader.fd(), device.index + firstDeviceTag)) {
            device.ended = true;
            _lastEnd = SourceProblem::failed;
            _lastEndDetail = describeError(device.name, errno);
        }
    }
}

void EvdevSource::_dropEnded(ReadableWait& wait, ReportQueue& queue)
{
    const auto ended = [](const std::unique_ptr<Device>& device) { return device->ended; };
    if (std::none_of(_devices.begin(), _devices.end(), ended)) {
        return;
    }
    for (const std::unique_ptr<Device>& device : _devices) {
        if (device->ended) {
            wait.remove(device->reader.fd());
        }
    }
    std::erase_if(_devices, ended);
    if (_devices.empty()) {
        _status.set(_lastEnd, _lastEndDetail, &queue);
    }
}

bool EvdevSource::_readDevice(Device& device, std::vector<RawReport>& reports, ReportQueue& queue)
{
    const EvdevReader::ReadStatus status = device.reader.read(reports);
    queue.countLost(device.reader.takeOverruns());
    switch (status) {
    case EvdevReader::ReadStatus::read:
    case EvdevReader::ReadStatus::idle:
        return true;
    case EvdevReader::ReadStatus::closed:
        _lastEnd = SourceProblem::deviceGone;
        _lastEndDetail = device.name + ": end of input";
        return false;
    case EvdevReader::ReadStatus::gone:
    case EvdevReader::ReadStatus::failed:
        _lastEnd = status == EvdevReader::ReadStatus::gone ? SourceProblem::deviceGone : SourceProblem::failed;
        _lastEndDetail = describeError(device.name, device.reader.lastError());
        return false;
    }
    return false;
}

void EvdevSource::_addDevice(EvdevDevice device)
{
    const DeviceIndex index = _nextIndex++;
    _devices.push_back(std::make_unique<Device>(Device{
        .reader = EvdevReader(std::move(device.fd), index, _clockOffset),
        .number = device.number,
        .index = index,
        .name = std::move(device.name),
    }));
}

void EvdevSource::_announceDevices(ReportQueue& queue)
{
    for (const std::unique_ptr<Device>& device : _devices) {
        if (!device->announced) {
            device->announced = true;
            queue.addDevice(DeviceInfo{.index = device->index, .name = device->name});
        }
    }
}

void EvdevSource::_takeNewNodes()
{
    // Records are read whole; the buffer is aligned for them.
    alignas(inotify_event) char buffer[4096];
    std::vector<std::string> names;
    bool overflowed = false;
    for (;;) {
        const ssize_t count = ::read(_watch.get(), buffer, sizeof buffer);
        if (count <= 0) {
            break;
        }
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= count;) {
            inotify_event header{};
            std::memcpy(&header, buffer + at, sizeof header);
            overflowed = overflowed || (header.mask & IN_Q_OVERFLOW) != 0;
            const ssize_t nameAt = at + static_cast<ssize_t>(sizeof header);
            if (header.len > 0 && nameAt + static_cast<ssize_t>(header.len) <= count) {
                names.emplace_back(buffer + nameAt, ::strnlen(buffer + nameAt, header.len));
            }
            at = nameAt + static_cast<ssize_t>(header.len);
        }
    }
    if (overflowed) {
        // Events were lost: look at every node again.
        std::string ignored;
        names = eventNodeNames(_watchFolder, ignored);
    }
    for (const std::string& name : names) {
        if (!isEventNodeName(name)) {
            continue;
        }
        const std::string path = _watchFolder + "/" + name;
        struct stat status{};
        if (::stat(path.c_str(), &status) != 0) {
            continue;
        }
        const auto known = [&status](const std::unique_ptr<Device>& d) { return d->number == status.st_rdev; };
        if (std::any_of(_devices.begin(), _devices.end(), known)) {
            continue;
        }
        EvdevDevice device;
        if (openPointingDevice(path, device) == EvdevOpenResult::pointing) {
            _addDevice(std::move(device));
        }
    }
}

} // namespace pelloro::input
