/*
 * Supplies the English texts of the click test through a constant object that refers to a
 * compile-time table.
 */
#include "l10n/AppStringsEn.h"

namespace pelloro {
namespace {

// Values go between the "Before" and "After" pieces, whose spaces count: 120 in the interval pair
// reads "Interval: 120 ms". The total, current and maximum pieces have no "After" part, so their
// value ends the text.
constexpr AppStringsTable texts{
    .leftChip = "Left",
    .middleChip = "Middle",
    .rightChip = "Right",
    .resetButton = "Reset",
    .clicksHeader = "Clicks",
    .cpsHeader = "Clicks per second",
    .doubleHeader = "Double-click test",
    .doubleNone = "Click twice to measure the interval",
    .doubleTooSlow = "Too slow for a double click",
    .doubleDetected = "Double click detected",
    .infoText = "Every click is counted and timed: “clicks per second” shows burst speed, and the double-click test "
                "measures the gap between two clicks against your threshold. A healthy mouse double-clicks well under "
                "500 ms.",
    .clickHint = "Click anywhere in this area — left, right and middle buttons all count.",
    .thresholdLabelBefore = "Threshold: ",
    .thresholdLabelAfter = " ms",
    .doubleIntervalBefore = "Interval: ",
    .doubleIntervalAfter = " ms",
    .totalLineBefore = "Total: ",
    .cpsNowBefore = "now: ",
    .cpsMaxBefore = "max: ",
};

} // namespace

const AppStringsTable& AppStringsEn::table() const
{
    return texts;
}

// constinit makes the build fail if this object would need initialising at run time.
constinit const AppStringsEn appStringsEn;

} // namespace pelloro
