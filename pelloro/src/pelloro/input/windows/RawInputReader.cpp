/*
 * Turns the thread's pending raw input into reports and passes them to the queue in batches.
 * Buffered reads and single messages both end in _add, which translates a record and collects the
 * result; flush then hands over the batch together with the count of lost records. Below a full
 * batch, reports stay here until the caller flushes, so a reading pass has to end with flush().
 */
#include "pelloro/input/windows/RawInputReader.h"

#include "pelloro/input/RawInputBuffer.h"
#include "pelloro/input/ReportQueue.h"
#include "pelloro/input/windows/RawInputDeviceName.h"

#include <cstddef>
#include <span>

namespace pelloro::input {
namespace {

namespace layout = rawInputLayout;
namespace flag = rawMouseFlag;

// The layout the buffer walker reads is the system's own.
static_assert(sizeof(void*) == 8, "the raw-input layout is that of 64-bit Windows");
static_assert(sizeof(RAWINPUTHEADER) == layout::headerBytes);
static_assert(offsetof(RAWINPUTHEADER, dwType) == layout::typeOffset);
static_assert(offsetof(RAWINPUTHEADER, dwSize) == layout::sizeOffset);
static_assert(offsetof(RAWINPUTHEADER, hDevice) == layout::deviceOffset);
static_assert(offsetof(RAWINPUTHEADER, wParam) == layout::wparamOffset);
static_assert(offsetof(RAWINPUT, data) == layout::headerBytes);
static_assert(sizeof(RAWMOUSE) == layout::mouseBytes);
static_assert(offsetof(RAWMOUSE, usFlags) == layout::mouseFlagsOffset);
// ulButtons shares its storage with usButtonFlags and usButtonData, the flags first, so its offset
// is that of the flags.
static_assert(offsetof(RAWMOUSE, ulButtons) == layout::buttonFlagsOffset);
static_assert(offsetof(RAWMOUSE, lLastX) == layout::lastXOffset);
static_assert(offsetof(RAWMOUSE, lLastY) == layout::lastYOffset);
static_assert(RIM_TYPEMOUSE == layout::typeMouse && RIM_INPUTSINK == layout::inputSink);
static_assert(RI_MOUSE_LEFT_BUTTON_DOWN == flag::leftDown && RI_MOUSE_LEFT_BUTTON_UP == flag::leftUp &&
              RI_MOUSE_RIGHT_BUTTON_DOWN == flag::rightDown && RI_MOUSE_RIGHT_BUTTON_UP == flag::rightUp &&
              RI_MOUSE_MIDDLE_BUTTON_DOWN == flag::middleDown && RI_MOUSE_MIDDLE_BUTTON_UP == flag::middleUp &&
              RI_MOUSE_BUTTON_4_DOWN == flag::button4Down && RI_MOUSE_BUTTON_4_UP == flag::button4Up &&
              RI_MOUSE_BUTTON_5_DOWN == flag::button5Down && RI_MOUSE_BUTTON_5_UP == flag::button5Up &&
              RI_MOUSE_WHEEL == flag::wheel && RI_MOUSE_HWHEEL == flag::hwheel &&
              MOUSE_MOVE_ABSOLUTE == flag::moveAbsolute && WHEEL_DELTA == flag::wheelDelta);

constexpr std::size_t initialBufferBytes = 16 * 1024;
constexpr std::size_t largestBufferBytes = 1024 * 1024;
// Rounds that only enlarge the buffer count too: growing from 16 KiB to 1 MiB within one drain
// takes 6 doublings and leaves 10 rounds for reading.
constexpr int maxReadsPerDrain = 16;
// Reports are handed over at least this often while a flood is read.
constexpr std::size_t batchReports = 256;

} // namespace

// The callback captures this, so a copied or moved reader would leave it pointing at the old
// object.
RawInputReader::RawInputReader(ReportQueue& queue)
    : _queue(queue),
      _translator([this](std::uint64_t handle, DeviceIndex index) {
          _queue.addDevice(DeviceInfo{.index = index, .name = rawInputDeviceName(handle)});
      }),
      _buffer(initialBufferBytes / sizeof(std::uint64_t))
{
}

std::size_t RawInputReader::drain(std::int64_t timeMicros)
{
    std::size_t read = 0;
    for (int round = 0; round < maxReadsPerDrain; ++round) {
        const std::size_t capacity = _buffer.size() * sizeof(std::uint64_t);
        // The call overwrites this size, so it is set anew each round.
        UINT bytes = static_cast<UINT>(capacity);
        const UINT count = GetRawInputBuffer(reinterpret_cast<RAWINPUT*>(_buffer.data()), &bytes,
                                             sizeof(RAWINPUTHEADER));
        if (count == static_cast<UINT>(-1)) {
            // The next record is larger than the buffer: a device other than a
            // mouse. A larger buffer, up to a limit; past it, the message is
            // left to `readMessage`, which skips it.
            if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || capacity * 2 > largestBufferBytes) {
                break;
            }
            _buffer.resize(_buffer.size() * 2);
            continue;
        }
        if (count == 0) {
            break;
        }
        // The call returns a number of records, not of bytes, so the walk gets the whole buffer as
        // its bound and count as its end.
        const std::span<const std::byte> records(reinterpret_cast<const std::byte*>(_buffer.data()), capacity);
        const RawInputWalk walk =
            walkRawInputBuffer(records, count, [this, timeMicros](const RawMouseRecord& r) { _add(r, timeMicros); });
        _lost += walk.malformed;
        read += count;
    }
    return read;
}

void RawInputReader::readMessage(HRAWINPUT input, std::int64_t timeMicros)
{
    // Large enough for any mouse's record; a larger one is another device's.
    alignas(8) std::byte data[128];
    UINT bytes = sizeof data;
    const UINT copied = GetRawInputData(input, RID_INPUT, data, &bytes, sizeof(RAWINPUTHEADER));
    // A record larger than data also gives -1 and is dropped without counting as lost: a mouse's
    // takes 24 bytes of header and 24 of RAWMOUSE, 48 in all.
    if (copied == static_cast<UINT>(-1) || copied > sizeof data) {
        return;
    }
    if (const std::optional<RawMouseRecord> record = readRawMouseRecord(std::span(data, copied))) {
        _add(*record, timeMicros);
    }
}

void RawInputReader::flush()
{
    _queue.push(_reports);
    _reports.clear();
    // Reports of devices beyond the translator's limit are lost as well.
    _lost += _translator.refused() - _refusedCounted;
    // refused() is a running total, so only its growth is added: with 3 counted before and 5 now,
    // 2 more are lost.
    _refusedCounted = _translator.refused();
    _queue.countLost(_lost);
    _lost = 0;
}

void RawInputReader::_add(const RawMouseRecord& record, std::int64_t timeMicros)
{
    if (const std::optional<RawReport> report = _translator.translate(record, timeMicros)) {
        _reports.push_back(*report);
        // This also happens in the middle of a drain: starting empty, 1000 reports go out as three
        // batches of 256, and 232 wait for the next flush.
        if (_reports.size() >= batchReports) {
            flush();
        }
    }
}

} // namespace pelloro::input
