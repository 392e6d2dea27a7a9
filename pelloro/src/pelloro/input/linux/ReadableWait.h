#pragma once

#include "pelloro/input/linux/UniqueFd.h"

#include <sys/epoll.h>

#include <cstdint>
#include <vector>

namespace pelloro::input {

/// Waits until any of a set of descriptors can be read (epoll). The set is told
/// to the kernel once, not again at every wait as with poll(): a reading thread
/// that wakes for every report of an 8 kHz mouse does that 8000 times a second.
///   ReadableWait wait;
///   wait.add(stop.fd(), 0); wait.add(device, 1);
///   std::vector<std::uint64_t> ready;
///   while (wait.wait(ready) && ...) { for (tag : ready) ... }
class ReadableWait {
public:
    ReadableWait();

    /// False when the system had no epoll instance to give.
    bool valid() const { return static_cast<bool>(_epoll); }
    /// Watches `fd`, which a wait then names by `tag`; false (errno set) when
    /// the system refuses.
    bool add(int fd, std::uint64_t tag);
    /// Stops watching `fd` (before it is closed).
    void remove(int fd);
    /// Waits, without a time limit, until at least one descriptor is readable,
    /// has hung up or has failed, and puts the tags of those that are in
    /// `ready` (its buffer is reused). False, with errno set, when waiting
    /// failed; a signal ends the wait with none ready.
    bool wait(std::vector<std::uint64_t>& ready);

private:
    UniqueFd _epoll;
    std::vector<epoll_event> _events;
};

} // namespace pelloro::input
