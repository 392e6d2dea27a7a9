#pragma once

#include "pelloro/input/linux/UniqueFd.h"

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace pelloro::bench {

/// How the frames of a synthetic mouse reach its reader.
enum class Delivery : std::uint8_t {
    /// One frame at each poll of the mouse (every 125 µs at 8 kHz), as a host
    /// that hands each USB report on when it comes.
    paced,
    /// The frames of one millisecond together, each stamped within a
    /// microsecond of the others, as hosts that gather USB reports per frame
    /// of the bus deliver them.
    bunched,
};

/// What the feeder did.
struct FeedOutcome {
    std::uint64_t frames = 0;
    /// Frames that found the buffer full: a kernel's buffer would have overrun
    /// and thrown them away.
    std::uint64_t overrun = 0;
    /// Frames left out because the feeder woke so late that more were due than
    /// the buffer holds (a busy machine).
    std::uint64_t skipped = 0;
    /// How late the feeder wrote its latest frame at worst, in microseconds.
    std::int64_t worstLateMicros = 0;
    double seconds = 0;
};

/// A synthetic mouse in a process of its own (so that its work is not counted
/// as the reader's): it writes Linux input_event frames (REL_X, REL_Y,
/// SYN_REPORT, stamped on the monotonic clock) into a pipe at `rateHz`, at
/// absolute deadlines, so a late wake-up does not shift the frames after it.
/// The frames the reader has not read yet may fill `bufferBytes`, what the
/// kernel's buffer for one reader of a mouse holds (128 events: some 5 ms of
/// motion at 8 kHz); frames that find it full are counted, not waited for, as
/// the kernel would throw them away.
///   SyntheticMouseFeed feed(Delivery::paced, 8000);
///   reader(feed.takeReadEnd()); feed.start(); ... FeedOutcome done = feed.finish();
class SyntheticMouseFeed {
public:
    static constexpr std::size_t defaultBufferBytes = 128 * 24;
    static constexpr int framesPerBunch = 8;

    /// Forks the feeder; call it before the process starts any thread.
    SyntheticMouseFeed(Delivery delivery, int rateHz, std::size_t bufferBytes = defaultBufferBytes);
    ~SyntheticMouseFeed();
    SyntheticMouseFeed(const SyntheticMouseFeed&) = delete;
    SyntheticMouseFeed& operator=(const SyntheticMouseFeed&) = delete;

    /// The reader's end, non-blocking.
    input::UniqueFd takeReadEnd();
    /// The feeder starts writing now.
    void start();
    /// Stops the feeder and waits for it.
    FeedOutcome finish();

private:
    struct Shared {
        std::atomic<int> phase{0};
        FeedOutcome outcome;
    };

    Shared* _shared = nullptr;
    input::UniqueFd _readEnd;
    pid_t _child = -1;
};

} // namespace pelloro::bench
