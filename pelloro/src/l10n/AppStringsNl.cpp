/*
 * Supplies the Dutch texts of the click test, addressing the user informally ("je drempel").
 */
#include "l10n/AppStringsNl.h"

namespace pelloro {
namespace {

// The information text quotes the rate heading in lower case, so a new heading needs the same
// change there. The interval pieces bring their own spaces: 85 between them reads "Interval: 85
// ms".
constexpr AppStringsTable texts{
    .leftChip = "Links",
    .middleChip = "Midden",
    .rightChip = "Rechts",
    .resetButton = "Resetten",
    .clicksHeader = "Klikken",
    .cpsHeader = "Klikken per seconde",
    .doubleHeader = "Dubbelkliktest",
    .doubleNone = "Klik twee keer om het interval te meten",
    .doubleTooSlow = "Te langzaam voor een dubbelklik",
    .doubleDetected = "Dubbelklik gedetecteerd",
    .infoText = "Elke klik wordt geteld en getimed: “klikken per seconde” toont de snelheid van een reeks en de "
                "dubbelkliktest meet de tijd tussen twee klikken ten opzichte van je drempel. Een gezonde muis "
                "dubbelklikt ruim onder de 500 ms.",
    .clickHint = "Klik ergens in dit gebied – de linker-, rechter- en middelste muisknop tellen allemaal mee.",
    .thresholdLabelBefore = "Drempel: ",
    .thresholdLabelAfter = " ms",
    .doubleIntervalBefore = "Interval: ",
    .doubleIntervalAfter = " ms",
    .totalLineBefore = "Totaal: ",
    .cpsNowBefore = "nu: ",
    .cpsMaxBefore = "max: ",
};

} // namespace

// Returns the same table on every call, so two results can be compared by address and neither has
// to be released.
const AppStringsTable& AppStringsNl::table() const
{
    return texts;
}

constinit const AppStringsNl appStringsNl;

} // namespace pelloro
