#pragma once

#include "pelloro/logic/ClickButton.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace pelloro {

/// Press counts per button, kept in the order the buttons were first counted.
/// At most three entries, held inline, so copying never allocates.
class ButtonCounts {
public:
    struct Entry {
        ClickButton button;
        std::int64_t count;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    /// {left: 0, right: 0, middle: 0}, in this order.
    static ButtonCounts zeroed();

    /// The count of `button`; 0 when it has no entry.
    std::int64_t countOf(ClickButton button) const;
    /// The sum of all counts.
    std::int64_t total() const;
    /// A copy with `button` counted once more; a missing entry is added at the end.
    ButtonCounts incremented(ClickButton button) const;

    std::span<const Entry> entries() const { return {_entries.data(), _size}; }

    friend bool operator==(const ButtonCounts& a, const ButtonCounts& b)
    {
        return a._size == b._size && std::equal(a._entries.begin(), a._entries.begin() + static_cast<std::ptrdiff_t>(a._size), b._entries.begin());
    }

private:
    std::array<Entry, 3> _entries{};
    std::size_t _size = 0;
};

} // namespace pelloro
