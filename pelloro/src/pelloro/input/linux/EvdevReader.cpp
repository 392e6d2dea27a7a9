#include "pelloro/input/linux/EvdevReader.h"

#include "pelloro/input/EvdevCodes.h"

#include <linux/input.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <optional>

namespace pelloro::input {
namespace {

static_assert(sizeof(input_event) == 24, "the reader's buffer is sized for 64-bit input_event records");
// The codes the frame builder reads are the kernel's.
static_assert(evdev::typeSyn == EV_SYN && evdev::typeKey == EV_KEY && evdev::typeRel == EV_REL &&
              evdev::typeAbs == EV_ABS && evdev::synReport == SYN_REPORT && evdev::synDropped == SYN_DROPPED);
static_assert(evdev::relX == REL_X && evdev::relY == REL_Y && evdev::relHWheel == REL_HWHEEL &&
              evdev::relWheel == REL_WHEEL && evdev::relWheelHiRes == REL_WHEEL_HI_RES &&
              evdev::relHWheelHiRes == REL_HWHEEL_HI_RES);
static_assert(evdev::btnLeft == BTN_LEFT && evdev::btnRight == BTN_RIGHT && evdev::btnMiddle == BTN_MIDDLE &&
              evdev::btnSide == BTN_SIDE && evdev::btnExtra == BTN_EXTRA && evdev::btnForward == BTN_FORWARD &&
              evdev::btnBack == BTN_BACK);

std::int64_t microsOf(const timespec& time)
{
    return std::int64_t{time.tv_sec} * 1'000'000 + time.tv_nsec / 1'000;
}

// A record's stamp in microseconds. The fields come from outside (a feed may
// carry anything): out-of-range values are clamped rather than overflowing.
std::int64_t stampMicros(std::int64_t seconds, std::int64_t micros)
{
    constexpr std::int64_t maxSeconds = 4'000'000'000'000; // some 126 000 years
    return std::clamp(seconds, -maxSeconds, maxSeconds) * 1'000'000 + std::clamp<std::int64_t>(micros, 0, 999'999);
}

bool stampMonotonic(int fd)
{
    int clock = CLOCK_MONOTONIC;
    return ::ioctl(fd, EVIOCSCLOCKID, &clock) == 0;
}

// The buttons the device holds, from its key state; nothing when the
// descriptor is no input device.
std::optional<std::uint8_t> heldButtons(int fd)
{
    unsigned char keys[KEY_MAX / 8 + 1] = {};
    if (::ioctl(fd, EVIOCGKEY(sizeof keys), keys) < 0) {
        return std::nullopt;
    }
    const auto bitIfDown = [&keys](std::uint8_t bit, std::initializer_list<int> codes) -> std::uint8_t {
        for (const int code : codes) {
            if ((keys[code / 8] & (1u << (code % 8))) != 0) {
                return bit;
            }
        }
        return 0;
    };
    return static_cast<std::uint8_t>(
        bitIfDown(buttonBit::left, {BTN_LEFT}) | bitIfDown(buttonBit::right, {BTN_RIGHT}) |
        bitIfDown(buttonBit::middle, {BTN_MIDDLE}) | bitIfDown(buttonBit::back, {BTN_SIDE, BTN_BACK}) |
        bitIfDown(buttonBit::forward, {BTN_EXTRA, BTN_FORWARD}));
}

} // namespace

std::int64_t EvdevReader::systemClockOffset()
{
    timespec monotonic{};
    timespec realtime{};
    ::clock_gettime(CLOCK_MONOTONIC, &monotonic);
    ::clock_gettime(CLOCK_REALTIME, &realtime);
    return microsOf(monotonic) - microsOf(realtime);
}

EvdevReader::EvdevReader(UniqueFd fd, DeviceIndex device, ClockOffset clockOffset)
    : _fd(std::move(fd)),
      _clockOffset(std::move(clockOffset)),
      _monotonicStamps(stampMonotonic(_fd.get())),
      _frames(device, [descriptor = _fd.get()] { return heldButtons(descriptor); })
{
}

EvdevReader::ReadStatus EvdevReader::read(std::vector<RawReport>& reports)
{
    const ssize_t count = ::read(_fd.get(), _buffer.data() + _partial, _buffer.size() - _partial);
    if (count == 0) {
        return ReadStatus::closed;
    }
    if (count < 0) {
        _lastError = errno;
        if (_lastError == EAGAIN || _lastError == EWOULDBLOCK || _lastError == EINTR) {
            return ReadStatus::idle;
        }
        return _lastError == ENODEV ? ReadStatus::gone : ReadStatus::failed;
    }
    const std::size_t available = _partial + static_cast<std::size_t>(count);
    const std::size_t whole = available / recordBytes * recordBytes;
    const std::int64_t offset = _monotonicStamps || !_clockOffset ? 0 : _clockOffset();
    for (std::size_t at = 0; at < whole; at += recordBytes) {
        input_event event{};
        std::memcpy(&event, _buffer.data() + at, recordBytes);
        const std::int64_t time = stampMicros(event.input_event_sec, event.input_event_usec) + offset;
        _frames.add(event.type, event.code, event.value, time, reports);
    }
    _partial = available - whole;
    std::memmove(_buffer.data(), _buffer.data() + whole, _partial);
    return ReadStatus::read;
}

} // namespace pelloro::input
