/*
 * Keeps press counts in a small inline array that is searched from the front. Counting a press
 * changes a copy, so earlier values stay as they were.
 */
#include "pelloro/logic/ButtonCounts.h"

#include <algorithm>

namespace pelloro {

ButtonCounts ButtonCounts::zeroed()
{
    ButtonCounts counts;
    // With an entry for each button from the start, incremented never appends and the order stays
    // fixed: a right press gives left 0, right 1, middle 0.
    counts._entries = {Entry{ClickButton::left, 0}, Entry{ClickButton::right, 0}, Entry{ClickButton::middle, 0}};
    counts._size = 3;
    return counts;
}

std::int64_t ButtonCounts::countOf(ClickButton button) const
{
    for (const Entry& entry : entries()) {
        if (entry.button == button) {
            return entry.count;
        }
    }
    return 0;
}

std::int64_t ButtonCounts::total() const
{
    std::int64_t sum = 0;
    for (const Entry& entry : entries()) {
        sum += entry.count;
    }
    return sum;
}

ButtonCounts ButtonCounts::incremented(ClickButton button) const
{
    ButtonCounts next = *this;
    for (std::size_t i = 0; i < next._size; ++i) {
        if (next._entries[i].button == button) {
            ++next._entries[i].count;
            return next;
        }
    }
    // There are only three buttons, so a missing one always has room.
    next._entries[next._size++] = Entry{button, 1};
    return next;
}

} // namespace pelloro
