/*
 * Holds the Czech wording of the click test and hands it out by reference through one constant
 * object.
 */
#include "l10n/AppStringsCs.h"

namespace pelloro {
namespace {

// The label pieces carry their own spaces: 500 set between the two threshold pieces reads "Práh:
// 500 ms". The phrase quoted in the information text is the rate heading in lower case, so reword
// both together.
constexpr AppStringsTable texts{
    .leftChip = "Levé",
    .middleChip = "Prostřední",
    .rightChip = "Pravé",
    .resetButton = "Vynulovat",
    .clicksHeader = "Kliknutí",
    .cpsHeader = "Kliknutí za sekundu",
    .doubleHeader = "Test dvojkliku",
    .doubleNone = "Klikněte dvakrát pro změření intervalu",
    .doubleTooSlow = "Příliš pomalé na dvojklik",
    .doubleDetected = "Dvojklik rozpoznán",
    .infoText = "Každé kliknutí se počítá a měří: „kliknutí za sekundu“ ukazuje rychlost série a test dvojkliku měří "
                "mezeru mezi dvěma kliknutími podle vaší prahové hodnoty. Zdravá myš zvládne dvojklik hluboko pod 500 "
                "ms.",
    .clickHint = "Klikejte kamkoli do této oblasti — počítá se levé, pravé i prostřední tlačítko.",
    .thresholdLabelBefore = "Práh: ",
    .thresholdLabelAfter = " ms",
    .doubleIntervalBefore = "Interval: ",
    .doubleIntervalAfter = " ms",
    .totalLineBefore = "Celkem: ",
    .cpsNowBefore = "nyní: ",
    .cpsMaxBefore = "maximum: ",
};

} // namespace

const AppStringsTable& AppStringsCs::table() const
{
    return texts;
}

constinit const AppStringsCs appStringsCs;

} // namespace pelloro
