#pragma once

#include <cstddef>
#include <string_view>
#include <system_error>

namespace pelloro::recording {

/// The bytes of a recording, in order, read a piece at a time so that a file of
/// any size is never held whole.
class ByteStream {
public:
    virtual ~ByteStream() = default;

    /// Fills `buffer` with up to `capacity` of the next bytes and says how many;
    /// 0 at the end, or when reading failed (then `error()` says why).
    virtual std::size_t read(char* buffer, std::size_t capacity) = 0;
    /// Why reading stopped before the end; empty while nothing went wrong.
    virtual std::error_code error() const = 0;
};

/// Bytes held in memory (tests, the fuzzer); the text must outlive the stream.
class TextByteStream final : public ByteStream {
public:
    explicit TextByteStream(std::string_view text) : _rest(text) {}

    std::size_t read(char* buffer, std::size_t capacity) override
    {
        const std::size_t count = _rest.copy(buffer, capacity);
        _rest.remove_prefix(count);
        return count;
    }
    std::error_code error() const override { return {}; }

private:
    std::string_view _rest;
};

} // namespace pelloro::recording
