/*
 * Feeds the parser from a refillable chunk while counting the bytes of the current token. Asking
 * for the end is what refills the chunk, so a character may be read only after that check says
 * there is one.
 */
#include "pelloro/recording/JsonCharacters.h"

namespace pelloro::recording {

JsonCharacters::JsonCharacters(ByteStream& bytes) : _bytes(bytes), _chunk(chunkBytes) {}

void JsonCharacters::_fill()
{
    if (_streamEnded) {
        return;
    }
    _position = 0;
    _end = _bytes.read(_chunk.data(), _chunk.size());
    // A read of 0 bytes is taken as the end for good; the stream is not asked again.
    _streamEnded = _end == 0;
}

bool JsonCharacters::_atEnd()
{
    if (_tooLong) {
        return true;
    }
    if (_position == _end) {
        _fill();
    }
    return _position == _end;
}

const char& JsonCharacters::_current()
{
    return _chunk[_position];
}

void JsonCharacters::_advance()
{
    if (_atEnd()) {
        return;
    }
    _count(_chunk[_position]);
    ++_position;
}

void JsonCharacters::_count(char c)
{
    if (_inString) {
        // An escaped quotation mark must not end the string, or the count would restart in the
        // middle of it.
        if (_escaped) {
            _escaped = false;
        } else if (c == '\\') {
            _escaped = true;
        } else if (c == '"') {
            _inString = false;
            _tokenBytes = 0;
            return;
        }
        ++_tokenBytes;
    } else if (c == '"') {
        _inString = true;
        _tokenBytes = 0;
    } else if (c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':' || c == ' ' || c == '\t' ||
               c == '\n' || c == '\r') {
        _tokenBytes = 0;
    } else {
        ++_tokenBytes;
    }
    if (_tokenBytes > maxTokenBytes) {
        _tooLong = true;
    }
}

} // namespace pelloro::recording
