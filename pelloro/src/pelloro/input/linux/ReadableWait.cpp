/*
 * Registers descriptors with one epoll instance under a tag, and hands back the tags of those that
 * are ready.
 */
#include "pelloro/input/linux/ReadableWait.h"

#include <cerrno>

namespace pelloro::input {
namespace {

// Ready descriptors taken per wait; any more stay ready for the next one.
constexpr std::size_t readyPerWait = 32;

} // namespace

ReadableWait::ReadableWait() : _epoll(::epoll_create1(EPOLL_CLOEXEC)), _events(readyPerWait) {}

bool ReadableWait::add(int fd, std::uint64_t tag)
{
    epoll_event wanted{};
    // Level-triggered: a descriptor left unread is reported again by the next wait.
    wanted.events = EPOLLIN;
    wanted.data.u64 = tag;
    return ::epoll_ctl(_epoll.get(), EPOLL_CTL_ADD, fd, &wanted) == 0;
}

void ReadableWait::remove(int fd)
{
    ::epoll_ctl(_epoll.get(), EPOLL_CTL_DEL, fd, nullptr);
}

bool ReadableWait::wait(std::vector<std::uint64_t>& ready)
{
    ready.clear();
    const int count = ::epoll_wait(_epoll.get(), _events.data(), static_cast<int>(_events.size()), -1);
    if (count < 0) {
        // A signal counts as success with `ready` left empty, so the caller just waits again.
        return errno == EINTR;
    }
    for (int i = 0; i < count; ++i) {
        ready.push_back(_events[static_cast<std::size_t>(i)].data.u64);
    }
    return true;
}

} // namespace pelloro::input
