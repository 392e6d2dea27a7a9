#pragma once

#include "pelloro/input/linux/UniqueFd.h"

namespace pelloro::input {

/// Tells a reading thread that sleeps in poll() to stop: an eventfd that
/// becomes readable once `raise` is called, and stays so.
class StopSignal {
public:
    StopSignal();

    /// False when the system had no eventfd to give.
    bool valid() const { return static_cast<bool>(_fd); }
    /// The descriptor to poll for reading.
    int fd() const { return _fd.get(); }
    void raise();

private:
    UniqueFd _fd;
};

} // namespace pelloro::input
