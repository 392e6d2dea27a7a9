#pragma once

#include "pelloro/input/linux/UniqueFd.h"

#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pelloro::input {

/// A pipe that carries Linux input_event records to a reader, as a device
/// node would: the reader's end does not block, the writer's end does.
class EventFeed {
public:
    EventFeed()
    {
        int ends[2] = {-1, -1};
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            throw std::runtime_error("pipe2 failed");
        }
        _readEnd.reset(ends[0]);
        _writeEnd.reset(ends[1]);
        ::fcntl(_readEnd.get(), F_SETFL, O_NONBLOCK);
    }

    UniqueFd takeReadEnd() { return std::move(_readEnd); }

    static std::vector<std::byte> record(std::uint16_t type, std::uint16_t code, std::int32_t value,
                                         std::int64_t timeMicros)
    {
        input_event event{};
        event.input_event_sec = static_cast<decltype(event.input_event_sec)>(timeMicros / 1'000'000);
        event.input_event_usec = static_cast<decltype(event.input_event_usec)>(timeMicros % 1'000'000);
        event.type = type;
        event.code = code;
        event.value = value;
        std::vector<std::byte> bytes(sizeof event);
        std::memcpy(bytes.data(), &event, sizeof event);
        return bytes;
    }

    void write(std::uint16_t type, std::uint16_t code, std::int32_t value, std::int64_t timeMicros)
    {
        writeBytes(record(type, code, value, timeMicros));
    }

    void writeBytes(std::span<const std::byte> bytes)
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(_writeEnd.get(), bytes.data(), bytes.size());
            if (written <= 0) {
                throw std::runtime_error("write to the feed failed");
            }
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        }
    }

    /// Bytes written that the reader has not read yet.
    std::size_t pending() const
    {
        int bytes = 0;
        return ::ioctl(_writeEnd.get(), FIONREAD, &bytes) == 0 ? static_cast<std::size_t>(bytes) : 0;
    }

    /// Ends the feed: the reader sees the end of its input.
    void close() { _writeEnd.reset(); }

private:
    UniqueFd _readEnd;
    UniqueFd _writeEnd;
};

} // namespace pelloro::input
