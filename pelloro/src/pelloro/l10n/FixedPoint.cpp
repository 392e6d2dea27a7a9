/*
 * Writes numbers as decimal text from integer division. The double overload turns its value into
 * millionths and hands them to the integer overload, which rounds to the wanted places and joins
 * whole part, separator and fraction.
 */
#include "pelloro/l10n/FixedPoint.h"

#include "pelloro/l10n/DecimalText.h"

#include <algorithm>
#include <cmath>

namespace pelloro {
namespace {

std::int64_t powerOfTen(int decimals)
{
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    return scale;
}

} // namespace

std::string fixedPointText(std::string_view separator, std::int64_t value, std::int64_t unit, int decimals)
{
    decimals = std::clamp(decimals, 0, 6);
    const std::int64_t scale = powerOfTen(decimals);
    // The size of one last shown place: unit 1'000 at one decimal gives 1'000 / 10 = 100. The
    // lower bound of 1 keeps the divisions below from dividing by zero.
    const std::int64_t step = std::max<std::int64_t>(unit / scale, 1);
    const bool negative = value < 0;
    // Work on the magnitude as unsigned so that the most negative value cannot overflow.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // Half a step is added before the division truncates: 4'249 gives (4'249 + 50) / 100 = 42, so
    // whole 4 and fraction 2.
    const std::uint64_t units = (magnitude + static_cast<std::uint64_t>(step) / 2) / static_cast<std::uint64_t>(step);
    const std::uint64_t whole = units / static_cast<std::uint64_t>(scale);
    const std::uint64_t fraction = units % static_cast<std::uint64_t>(scale);
    // The sign follows the rounded figure, so -49 thousandths at one place reads "0.0" without a
    // minus.
    std::string text = negative && units != 0 ? "-" : "";
    text += decimalText(static_cast<std::int64_t>(whole));
    if (decimals > 0) {
        std::string digits = decimalText(static_cast<std::int64_t>(fraction));
        // The fraction is below scale, so it never has more digits than `decimals`; 5 at three
        // places is padded to "005".
        text.append(separator).append(static_cast<std::size_t>(decimals) - digits.size(), '0').append(digits);
    }
    return text;
}

std::string fixedPointText(std::string_view separator, double value, int decimals)
{
    decimals = std::clamp(decimals, 0, 6);
    constexpr double limit = 1e12;
    // NaN is caught first because clamping does not remove it. The limit keeps the product at
    // 1e18, within 64 bits.
    const double bounded = std::isnan(value) ? 0.0 : std::clamp(value, -limit, limit);
    // Counted in millionths, so that rounding to `decimals` is done once, on integers.
    const auto millionths = static_cast<std::int64_t>(std::llround(bounded * 1e6));
    return fixedPointText(separator, millionths, 1'000'000, decimals);
}

} // namespace pelloro
