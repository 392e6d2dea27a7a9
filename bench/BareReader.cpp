/*
 * Counts the bytes of one descriptor on a thread that the constructor starts and the destructor
 * joins. The thread sleeps in epoll on both the stream and an eventfd; a write to the eventfd ends
 * its loop, and so does end of file on the stream.
 */
#include "BareReader.h"

#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cstddef>

namespace pelloro::bench {

// The header declares _thread last, so it starts once the members that _run() uses exist.
BareReader::BareReader(input::UniqueFd fd)
    : _fd(std::move(fd)), _stop(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), _thread([this] { _run(); })
{
}

BareReader::~BareReader()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(_stop.get(), &one, sizeof one);
    _thread.join();
}

void BareReader::_run()
{
    pthread_setname_np(pthread_self(), "pelloro-input");
    const input::UniqueFd poller(::epoll_create1(EPOLL_CLOEXEC));
    epoll_event wanted{.events = EPOLLIN, .data = {.fd = _fd.get()}};
    ::epoll_ctl(poller.get(), EPOLL_CTL_ADD, _fd.get(), &wanted);
    wanted.data.fd = _stop.get();
    ::epoll_ctl(poller.get(), EPOLL_CTL_ADD, _stop.get(), &wanted);
    std::array<std::byte, 128 * 24> buffer{};
    for (;;) {
        std::array<epoll_event, 2> ready{};
        const int count = ::epoll_wait(poller.get(), ready.data(), static_cast<int>(ready.size()), -1);
        for (int i = 0; i < count; ++i) {
            // Looked for before the read, so a stream that is always ready can't hold up the join.
            if (ready[static_cast<std::size_t>(i)].data.fd == _stop.get()) {
                return;
            }
        }
        const ssize_t got = ::read(_fd.get(), buffer.data(), buffer.size());
        if (got > 0) {
            _bytes += static_cast<std::uint64_t>(got);
        } else if (got == 0) {
            return;
        }
    }
}

} // namespace pelloro::bench
