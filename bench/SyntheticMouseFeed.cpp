#include "SyntheticMouseFeed.h"

#include <fcntl.h>
#include <linux/input.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits.h>
#include <new>
#include <stdexcept>

namespace pelloro::bench {
namespace {

enum Phase : int { waiting = 0, running = 1, stopping = 2 };
// The phase is shared with the feeder's process.
static_assert(std::atomic<int>::is_always_lock_free);

constexpr std::size_t eventsPerFrame = 3;
constexpr std::size_t frameBytes = eventsPerFrame * sizeof(input_event);
// Writes of at most PIPE_BUF bytes go into a pipe whole or not at all.
constexpr std::size_t framesPerWrite = PIPE_BUF / frameBytes;

std::int64_t monotonicNanos()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

void sleepUntil(std::int64_t nanos)
{
    const timespec until{.tv_sec = static_cast<time_t>(nanos / 1'000'000'000),
                         .tv_nsec = static_cast<long>(nanos % 1'000'000'000)};
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

input_event eventOf(std::uint16_t type, std::uint16_t code, std::int32_t value, std::int64_t timeMicros)
{
    input_event event{};
    event.input_event_sec = static_cast<decltype(event.input_event_sec)>(timeMicros / 1'000'000);
    event.input_event_usec = static_cast<decltype(event.input_event_usec)>(timeMicros % 1'000'000);
    event.type = type;
    event.code = code;
    event.value = value;
    return event;
}

/// The feeder's side: frames gathered into writes of the pipe.
class FrameWriter {
public:
    FrameWriter(int fd, std::size_t bufferBytes, FeedOutcome& outcome)
        : _fd(fd), _bufferBytes(bufferBytes),
          _framesPerWrite(std::clamp<std::size_t>(bufferBytes / frameBytes, 1, framesPerWrite)), _outcome(outcome)
    {
    }

    /// Adds a frame to the next write (at most `capacity()` of them): one that
    /// moves one count right and down, or back, so the pointer stays put.
    void add(std::int64_t timeMicros)
    {
        const std::int32_t step = (_outcome.frames + _outcome.overrun + _count) % 2 == 0 ? 1 : -1;
        input_event* frame = &_events[_count * eventsPerFrame];
        frame[0] = eventOf(EV_REL, REL_X, step, timeMicros);
        frame[1] = eventOf(EV_REL, REL_Y, step, timeMicros);
        frame[2] = eventOf(EV_SYN, SYN_REPORT, 0, timeMicros);
        ++_count;
    }

    /// How many frames one write may carry: no more than the buffer holds.
    std::size_t capacity() const { return _framesPerWrite; }

    /// False once the reader has gone.
    bool flush()
    {
        if (_count == 0) {
            return true;
        }
        // What the reader has not read yet, as a kernel's buffer would hold it.
        int pending = 0;
        ::ioctl(_fd, FIONREAD, &pending);
        const std::size_t bytes = _count * frameBytes;
        const ssize_t written =
            static_cast<std::size_t>(pending) + bytes <= _bufferBytes ? ::write(_fd, _events.data(), bytes) : 0;
        // Frames written after the reader has gone (at the end) are neither.
        const bool gone = written < 0 && errno == EPIPE;
        if (!gone) {
            (written > 0 ? _outcome.frames : _outcome.overrun) += _count;
        }
        _count = 0;
        return !gone;
    }

private:
    const int _fd;
    const std::size_t _bufferBytes;
    const std::size_t _framesPerWrite;
    FeedOutcome& _outcome;
    std::array<input_event, framesPerWrite * eventsPerFrame> _events{};
    std::size_t _count = 0;
};

[[noreturn]] void feed(int fd, Delivery delivery, int rateHz, std::size_t bufferBytes, std::atomic<int>& phase,
                       FeedOutcome& outcome)
{
    ::signal(SIGPIPE, SIG_IGN);
    // Precise wake-ups: the kernel otherwise lets a sleep run up to 50 µs long.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    while (phase.load() == waiting) {
        sleepUntil(monotonicNanos() + 1'000'000);
    }
    const int perDelivery = delivery == Delivery::bunched ? SyntheticMouseFeed::framesPerBunch : 1;
    const std::int64_t step = std::int64_t{1'000'000'000} * perDelivery / rateHz;
    const std::int64_t start = monotonicNanos();
    FrameWriter writer(fd, bufferBytes, outcome);
    std::int64_t deliveries = 0;
    bool readerThere = true;
    while (readerThere && phase.load() == running) {
        sleepUntil(start + deliveries * step);
        const std::int64_t now = monotonicNanos();
        // Every delivery whose time has come, each frame with its own time.
        const std::int64_t due = (now - start) / step + 1;
        outcome.worstLateMicros = std::max(outcome.worstLateMicros, (now - start - deliveries * step) / 1000);
        // Frames due beyond what the buffer holds would not fit whatever the
        // reader did: the feeder woke too late for them.
        std::int64_t skip =
            std::max<std::int64_t>(0, (due - deliveries) * perDelivery - static_cast<std::int64_t>(writer.capacity()));
        outcome.skipped += static_cast<std::uint64_t>(skip);
        for (; deliveries < due; ++deliveries) {
            const std::int64_t deadlineMicros = (start + deliveries * step) / 1000;
            for (int frame = 0; frame < perDelivery; ++frame) {
                if (skip > 0) {
                    --skip;
                } else {
                    writer.add(deadlineMicros + frame);
                }
            }
        }
        readerThere = writer.flush();
    }
    outcome.seconds = static_cast<double>(monotonicNanos() - start) / 1e9;
    ::_exit(0);
}

} // namespace

SyntheticMouseFeed::SyntheticMouseFeed(Delivery delivery, int rateHz, std::size_t bufferBytes)
{
    void* memory = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        throw std::runtime_error("mmap failed");
    }
    _shared = new (memory) Shared();
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe2 failed");
    }
    _readEnd.reset(ends[0]);
    input::UniqueFd writeEnd(ends[1]);
    ::fcntl(writeEnd.get(), F_SETFL, O_NONBLOCK);
    ::fcntl(_readEnd.get(), F_SETFL, O_NONBLOCK);
    const pid_t parent = ::getpid();
    _child = ::fork();
    if (_child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (_child == 0) {
        // The feeder ends with the process it feeds.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL, 0UL, 0UL, 0UL);
        if (::getppid() != parent) {
            ::_exit(1);
        }
        _readEnd.reset();
        feed(writeEnd.get(), delivery, rateHz, bufferBytes, _shared->phase, _shared->outcome);
    }
}

SyntheticMouseFeed::~SyntheticMouseFeed()
{
    if (_child > 0) {
        finish();
    }
    _shared->~Shared();
    ::munmap(_shared, sizeof(Shared));
}

input::UniqueFd SyntheticMouseFeed::takeReadEnd()
{
    return std::move(_readEnd);
}

void SyntheticMouseFeed::start()
{
    _shared->phase.store(running);
}

FeedOutcome SyntheticMouseFeed::finish()
{
    if (_child > 0) {
        _shared->phase.store(stopping);
        int status = 0;
        while (::waitpid(_child, &status, 0) < 0 && errno == EINTR) {
        }
        _child = -1;
    }
    return _shared->outcome;
}

} // namespace pelloro::bench
