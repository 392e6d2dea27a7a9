#pragma once

#include "pelloro/recording/ByteStream.h"

#include <cstddef>
#include <iterator>
#include <vector>

namespace pelloro::recording {

/// A stream's bytes as characters for the JSON reader's streaming parser, with
/// a bound on the one thing that parser keeps whole: a single string or number.
/// Once a token runs longer than `maxTokenBytes`, the characters end there, so
/// the parser stops with an error instead of growing a gigabyte-long string.
/// (Nesting, the parser's other store, is bounded by the reader's handler.)
class JsonCharacters {
public:
    static constexpr std::size_t maxTokenBytes = 4096;
    static constexpr std::size_t chunkBytes = 64 * 1024;

    explicit JsonCharacters(ByteStream& bytes);
    JsonCharacters(const JsonCharacters&) = delete;
    JsonCharacters& operator=(const JsonCharacters&) = delete;

    /// An input iterator over the characters; a default-made one is the end.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = char;
        using difference_type = std::ptrdiff_t;
        using pointer = const char*;
        using reference = const char&;

        Iterator() = default;
        explicit Iterator(JsonCharacters* source) : _source(source) {}

        reference operator*() const { return _source->_current(); }
        Iterator& operator++()
        {
            _source->_advance();
            return *this;
        }
        void operator++(int) { _source->_advance(); }
        bool operator==(const Iterator& other) const { return _ended() == other._ended(); }

    private:
        bool _ended() const { return _source == nullptr || _source->_atEnd(); }

        JsonCharacters* _source = nullptr;
    };

    Iterator begin() { return Iterator(this); }
    static Iterator end() { return Iterator(); }

    /// Whether the characters ended at an overlong token rather than at the
    /// stream's end.
    bool tokenTooLong() const { return _tooLong; }

private:
    const char& _current();
    void _advance();
    bool _atEnd();
    void _fill();
    void _count(char c);

    ByteStream& _bytes;
    std::vector<char> _chunk;
    std::size_t _position = 0;
    std::size_t _end = 0;
    bool _streamEnded = false;
    bool _tooLong = false;
    bool _inString = false;
    bool _escaped = false;
    std::size_t _tokenBytes = 0;
};

} // namespace pelloro::recording
