/*
 * Cuts a byte stream into lines, one chunk at a time. `next` looks for a line feed in the current
 * chunk, copies what fits into the line buffer and calls `_fill` when the chunk is used up, so a
 * line may span several chunks.
 */
#include "pelloro/recording/LineReader.h"

#include <algorithm>

namespace pelloro::recording {

LineReader::LineReader(ByteStream& bytes) : _bytes(bytes), _chunk(chunkBytes)
{
    _line.reserve(maxLineBytes);
}

bool LineReader::_fill()
{
    if (_ended) {
        return false;
    }
    // Checked before a read, not during it, so the count can pass the limit by almost a whole
    // chunk.
    if (_bytesRead >= _limit) {
        _stopped = true;
        return false;
    }
    _position = 0;
    _end = _bytes.read(_chunk.data(), _chunk.size());
    _bytesRead += _end;
    _ended = _end == 0;
    return !_ended;
}

std::string_view LineReader::_text() const
{
    std::string_view text(_line.data(), _line.size());
    if (text.ends_with('\r')) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<LineReader::Line> LineReader::next()
{
    _line.clear();
    bool overlong = false;
    bool any = false;
    for (;;) {
        if (_position == _end && !_fill()) {
            break;
        }
        any = true;
        const char* start = _chunk.data() + _position;
        const char* stop = _chunk.data() + _end;
        const char* feed = std::find(start, stop, '\n');
        const std::size_t room = maxLineBytes - _line.size();
        const auto length = static_cast<std::size_t>(feed - start);
        _line.insert(_line.end(), start, start + std::min(length, room));
        // Once the line buffer is full, `room` is 0: the rest of the line is passed over but not
        // kept.
        overlong = overlong || length > room;
        _position += length;
        if (feed != stop) {
            ++_position; // the line feed
            return Line{_text(), overlong};
        }
    }
    // After "a\n" the stream ends with nothing read, so no empty extra line is given.
    if (!any) {
        return std::nullopt;
    }
    return Line{_text(), overlong || _stopped};
}

} // namespace pelloro::recording
