#include "SyntheticMouseFeed.h"

#include "input/linux/EventFeed.h"

#include <linux/input.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <stdexcept>
#include <vector>

namespace pelloro::bench {
namespace {

enum Phase : int { waiting = 0, running = 1, stopping = 2 };
// The phase is shared with the feeder's process.
static_assert(std::atomic<int>::is_always_lock_free);

constexpr std::size_t frameBytes = 3 * sizeof(input_event);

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

/// The feeder's side: frames gathered into one write of the feed per wake-up.
class FrameWriter {
public:
    FrameWriter(input::EventFeed& feed, std::size_t bufferBytes, FeedOutcome& outcome)
        : _feed(feed), _bufferBytes(bufferBytes), _outcome(outcome)
    {
    }

    /// How many frames one write may carry: no more than the buffer holds.
    std::size_t capacity() const { return std::max<std::size_t>(1, _bufferBytes / frameBytes); }

    /// Adds a frame to the next write (at most `capacity()` of them): one that
    /// moves one count right and down, or back, so the pointer stays put.
    void add(std::int64_t timeMicros)
    {
        const std::int32_t step = (_outcome.frames + _outcome.overrun + _count) % 2 == 0 ? 1 : -1;
        _append(input::EventFeed::record(EV_REL, REL_X, step, timeMicros));
        _append(input::EventFeed::record(EV_REL, REL_Y, step, timeMicros));
        _append(input::EventFeed::record(EV_SYN, SYN_REPORT, 0, timeMicros));
        ++_count;
    }

    /// False once the reader has gone.
    bool flush()
    {
        if (_count == 0) {
            return true;
        }
        bool gone = false;
        // What the reader has not read yet, as a kernel's buffer would hold it:
        // frames that do not fit are thrown away, as the kernel would.
        if (_feed.pending() + _bytes.size() <= _bufferBytes) {
            try {
                _feed.writeBytes(_bytes);
                _outcome.frames += _count;
            } catch (const std::runtime_error&) {
                // Frames written after the reader has gone (at the end) are neither.
                gone = true;
            }
        } else {
            _outcome.overrun += _count;
        }
        _bytes.clear();
        _count = 0;
        return !gone;
    }

private:
    void _append(const std::vector<std::byte>& record) { _bytes.insert(_bytes.end(), record.begin(), record.end()); }

    input::EventFeed& _feed;
    const std::size_t _bufferBytes;
    FeedOutcome& _outcome;
    std::vector<std::byte> _bytes;
    std::size_t _count = 0;
};

[[noreturn]] void feed(input::EventFeed& pipe, Delivery delivery, int rateHz, std::size_t bufferBytes,
                       std::atomic<int>& phase, FeedOutcome& outcome)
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
    FrameWriter writer(pipe, bufferBytes, outcome);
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
    input::EventFeed pipe;
    _readEnd = pipe.takeReadEnd();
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
        feed(pipe, delivery, rateHz, bufferBytes, _shared->phase, _shared->outcome);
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
