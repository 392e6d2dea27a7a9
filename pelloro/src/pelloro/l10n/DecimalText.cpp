#include "pelloro/l10n/DecimalText.h"

#include <array>
#include <charconv>

namespace pelloro {

std::string decimalText(std::int64_t value)
{
    // 19 digits and a sign cover the whole range, the lowest value included.
    std::array<char, 20> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

} // namespace pelloro
