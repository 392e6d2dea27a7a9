/*
 * Gives a file descriptor a single owner: moving hands it over and leaves -1 behind, and `reset`
 * does the closing.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace pelloro::input {

/// A file descriptor that is closed when its owner goes; -1 owns nothing.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : _fd(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept
    {
        if (this != &other) {
            reset(std::exchange(other._fd, -1));
        }
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { reset(); }

    int get() const { return _fd; }
    // Zero is a valid descriptor, so only negative values are empty.
    explicit operator bool() const { return _fd >= 0; }

    // `fd` must not be the descriptor already held, as that one is closed first.
    void reset(int fd = -1)
    {
        if (_fd >= 0) {
            ::close(_fd);
        }
        _fd = fd;
    }

private:
    int _fd = -1;
};

} // namespace pelloro::input
