#include "pelloro/input/linux/StopSignal.h"

#include <sys/eventfd.h>

#include <cstdint>

namespace pelloro::input {

StopSignal::StopSignal() : _fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

void StopSignal::raise()
{
    // The counter is never read, so it stays readable; a full counter (after
    // 2^64 - 2 raises) is readable as well.
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(_fd.get(), &one, sizeof one);
}

} // namespace pelloro::input
