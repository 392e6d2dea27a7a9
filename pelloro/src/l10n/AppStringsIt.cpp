/*
 * Supplies the Italian texts of the click test, in the informal form of address ("Fai clic").
 */
#include "l10n/AppStringsIt.h"

namespace pelloro {
namespace {

// "Clic" is the same in singular and plural, so the heading suits a count of 1 as well as 20. The
// rate heading appears again in lower case between guillemets in the information text, and the two
// must stay in step.
constexpr AppStringsTable texts{
    .leftChip = "Sinistro",
    .middleChip = "Centrale",
    .rightChip = "Destro",
    .resetButton = "Reimposta",
    .clicksHeader = "Clic",
    .cpsHeader = "Clic al secondo",
    .doubleHeader = "Test del doppio clic",
    .doubleNone = "Fai due clic per misurare l’intervallo",
    .doubleTooSlow = "Troppo lento per un doppio clic",
    .doubleDetected = "Doppio clic rilevato",
    .infoText = "Ogni clic viene contato e cronometrato: «clic al secondo» mostra la velocità in raffica e il test del "
                "doppio clic misura l’intervallo tra due clic rispetto alla soglia scelta. Un mouse in buone "
                "condizioni esegue un doppio clic ben sotto i 500 ms.",
    .clickHint = "Fai clic in qualsiasi punto di quest’area: contano i pulsanti sinistro, destro e centrale.",
    .thresholdLabelBefore = "Soglia: ",
    .thresholdLabelAfter = " ms",
    .doubleIntervalBefore = "Intervallo: ",
    .doubleIntervalAfter = " ms",
    .totalLineBefore = "Totale: ",
    .cpsNowBefore = "ora: ",
    .cpsMaxBefore = "max: ",
};

} // namespace

const AppStringsTable& AppStringsIt::table() const
{
    return texts;
}

// Needs no construction at run time, so no start-up order has to be kept.
constinit const AppStringsIt appStringsIt;

} // namespace pelloro
