#pragma once

#include "pelloro/input/linux/UniqueFd.h"

#include <atomic>
#include <cstdint>
#include <thread>

namespace pelloro::bench {

/// The floor under any reader of a device: a thread, named as Pelloro's input
/// thread, that waits for the descriptor (epoll) and reads what is there into a
/// buffer as large as the kernel's, and does nothing else with it. What it
/// costs at a given stream is the price of the wake-ups alone on this machine.
class BareReader {
public:
    explicit BareReader(input::UniqueFd fd);
    ~BareReader();
    BareReader(const BareReader&) = delete;
    BareReader& operator=(const BareReader&) = delete;

    /// Bytes read so far.
    std::uint64_t bytes() const { return _bytes.load(); }

private:
    void _run();

    input::UniqueFd _fd;
    input::UniqueFd _stop;
    std::atomic<std::uint64_t> _bytes{0};
    std::thread _thread;
};

} // namespace pelloro::bench
