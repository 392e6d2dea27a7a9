#pragma once

#include <cstdint>
#include <string>

namespace pelloro {

/// `value` as plain ASCII decimal digits: a leading hyphen-minus when negative, no
/// grouping, no padding, and independent of the process locale, so that every
/// language shows figures the same way.
///   decimalText(-1234567) == "-1234567"
std::string decimalText(std::int64_t value);

} // namespace pelloro
