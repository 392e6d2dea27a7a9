/*
 * Supplies the Swedish texts of the click test from a compile-time table.
 */
#include "l10n/AppStringsSv.h"

namespace pelloro {
namespace {

// Swedish uses the same mark (”) to open and close a quotation, so the matching pair is deliberate
// in effect and should not be turned into the English “ ”. The interval pieces around 120 read
// "Intervall: 120 ms".
constexpr AppStringsTable texts{
    .leftChip = "Vänster",
    .middleChip = "Mitten",
    .rightChip = "Höger",
    .resetButton = "Återställ",
    .clicksHeader = "Klick",
    .cpsHeader = "Klick per sekund",
    .doubleHeader = "Dubbelklickstest",
    .doubleNone = "Klicka två gånger för att mäta intervallet",
    .doubleTooSlow = "För långsamt för ett dubbelklick",
    .doubleDetected = "Dubbelklick upptäckt",
    .infoText = "Varje klick räknas och tidsmäts: ”klick per sekund” visar hastigheten i en serie, och "
                "dubbelklickstestet mäter tiden mellan två klick mot din tröskel. En frisk mus dubbelklickar långt "
                "under 500 ms.",
    .clickHint = "Klicka var som helst i det här området – vänster-, höger- och mittenknapp räknas alla.",
    .thresholdLabelBefore = "Tröskel: ",
    .thresholdLabelAfter = " ms",
    .doubleIntervalBefore = "Intervall: ",
    .doubleIntervalAfter = " ms",
    .totalLineBefore = "Totalt: ",
    .cpsNowBefore = "nu: ",
    .cpsMaxBefore = "max: ",
};

} // namespace

// The table outlives every caller, being static, so no ownership passes with the reference.
const AppStringsTable& AppStringsSv::table() const
{
    return texts;
}

constinit const AppStringsSv appStringsSv;

} // namespace pelloro
