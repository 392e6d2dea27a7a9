#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pelloro {

/// `value` counted in units of `unit`, rounded half away from zero to `decimals`
/// places (0 to 6, with `unit` a multiple of 10^decimals), as ASCII digits with
/// `separator` before the decimals and a hyphen-minus when negative:
///   fixedPointText(",", 4'249, 1'000, 1) == "4,2"; fixedPointText(".", -50, 1'000, 1) == "-0.1"
std::string fixedPointText(std::string_view separator, std::int64_t value, std::int64_t unit, int decimals);

/// `value` rounded half away from zero to `decimals` places (0 to 6), written the
/// same way; a value beyond ±10^12, or not a number, is written as its limit or 0.
///   fixedPointText(".", 999.96, 1) == "1000.0"
std::string fixedPointText(std::string_view separator, double value, int decimals);

} // namespace pelloro
