#pragma once

#include "pelloro/recording/ByteStream.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace pelloro::recording {

/// Splits a stream into lines with a bound on what it keeps: one buffer of
/// `chunkBytes` for reading and at most `maxLineBytes` of a line, however long
/// the line is (a file with no line break at all, gigabytes of one line, is
/// read through in constant memory).
///
/// A line ends at a line feed, which is not part of it, nor is a carriage
/// return before it; the last line needs no line feed. A line longer than
/// `maxLineBytes` is given as overlong, with only its start.
///   TextByteStream bytes("a\r\nb"); LineReader lines(bytes);
///   lines.next()->text == "a", lines.next()->text == "b", !lines.next()
class LineReader {
public:
    static constexpr std::size_t maxLineBytes = 4096;
    static constexpr std::size_t chunkBytes = 64 * 1024;

    struct Line {
        /// Valid until the next call of `next`.
        std::string_view text;
        bool overlong = false;
    };

    explicit LineReader(ByteStream& bytes);

    /// The next line; none at the end of the stream (or when reading failed:
    /// see the stream's `error()`).
    std::optional<Line> next();
    /// Bytes taken from the stream so far.
    std::uint64_t bytesRead() const { return _bytesRead; }
    /// Reads no more of the stream once `bytesRead()` has reached `bytes` (a
    /// line still open then ends there, as overlong): a stream that never ends
    /// a line is not read forever. Unlimited unless set.
    void stopAfter(std::uint64_t bytes) { _limit = bytes; }
    /// Whether reading ended at that bound rather than at the stream's end.
    bool stopped() const { return _stopped; }

private:
    bool _fill();
    std::string_view _text() const;

    ByteStream& _bytes;
    std::vector<char> _chunk;
    std::size_t _position = 0;
    std::size_t _end = 0;
    std::vector<char> _line;
    std::uint64_t _bytesRead = 0;
    std::uint64_t _limit = UINT64_MAX;
    bool _ended = false;
    bool _stopped = false;
};

} // namespace pelloro::recording
