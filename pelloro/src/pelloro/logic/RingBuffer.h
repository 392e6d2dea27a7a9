#pragma once

#include <cstddef>
#include <vector>

namespace pelloro {

/// The latest `capacity` values pushed, in a buffer allocated once: pushing never
/// allocates, and once full each push overwrites the oldest value.
///   RingBuffer<int> ring(2); ring.push(1); ring.push(2); ring.push(3);
///   ring.newest(0) == 3, ring.newest(1) == 2, ring.size() == 2
template <typename T>
class RingBuffer {
public:
    explicit RingBuffer(std::size_t capacity) : _values(capacity == 0 ? 1 : capacity) {}

    void push(const T& value)
    {
        _values[_next] = value;
        _next = _next + 1 == _values.size() ? 0 : _next + 1;
        if (_size < _values.size()) {
            ++_size;
        }
    }

    void clear()
    {
        _next = 0;
        _size = 0;
    }

    std::size_t size() const { return _size; }
    std::size_t capacity() const { return _values.size(); }
    bool empty() const { return _size == 0; }

    /// The value pushed `age` pushes before the latest one (0 is the latest);
    /// `age` must be below size().
    const T& newest(std::size_t age) const { return _values[(_next + _values.size() - 1 - age) % _values.size()]; }
    /// The `index`-th oldest value still held (0 is the oldest).
    const T& oldest(std::size_t index) const { return newest(_size - 1 - index); }

private:
    std::vector<T> _values;
    std::size_t _next = 0;
    std::size_t _size = 0;
};

} // namespace pelloro
