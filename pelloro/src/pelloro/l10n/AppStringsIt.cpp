/*
 * Supplies the Italian wording of the click test and its diagnostics window. The texts are
 * compile-time constants in a table private to this source file; AppStringsIt makes them available
 * to its base class by returning that table from table(). The object appStringsIt is the public
 * handle. Control passes one way, from the base class into the override, and the class keeps no
 * state between calls.
 */
#include "pelloro/l10n/AppStringsIt.h"

namespace pelloro {
namespace {

// Button names and directions differ in gender, so leftChip is "Sinistro" and wheelLeft is
// "Sinistra"; they need separate entries even though English has "Left" for both. "Clic" has the
// same form in singular and plural, but "rimbalzo" does not: one gives "1 rimbalzo" and three
// gives "3 rimbalzi". Long texts are split into adjacent literals that the compiler joins as they
// stand, so the space at the end of a piece is what keeps two words apart.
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
    .diagnostics =
        {
            .plural = PluralRule::oneOnly,
            .decimalSeparator = ",",
            .menuItem = "Diagnostica dei tasti…",
            .windowTitle = "Diagnostica dei tasti",
            .pressArea = "Area di prova",
            .pressHint = "Premi qui ogni tasto qualche decina di volte, ogni tanto tienilo premuto e gira "
                "la rotella in entrambe le direzioni. Un microswitch usurato si tradisce con i "
                "rimbalzi.",
            .backButton = "Indietro",
            .forwardButton = "Avanti",
            .pressesColumn = "Pressioni",
            .releasesColumn = "Rilasci",
            .holdColumn = "Durata pressione (min. / mediana / max.)",
            .gapColumn = "Pausa minima",
            .chatterColumn = "Rimbalzi",
            .notPressed = "Non ancora premuto",
            .noChatter = {"Nessun rimbalzo su {n} pressione", "Nessun rimbalzo su {n} pressioni", "Nessun rimbalzo su {n} pressioni"},
            .failing = {"{n} rimbalzo, il più breve di {ms} ms: questo tasto si sta guastando", "{n} rimbalzi, il più breve di {ms} ms: questo tasto si sta guastando", "{n} rimbalzi, il più breve di {ms} ms: questo tasto si sta guastando"},
            .verdictLine = "{button}: {verdict}",
            .wheelHeader = "Rotella",
            .wheelUp = "Su",
            .wheelDown = "Giù",
            .wheelLeft = "Sinistra",
            .wheelRight = "Destra",
            .reversalsColumn = "Inversioni",
            .bounceWindow = "Finestra di rimbalzo",
            .logHeader = "Registro eventi",
            .timeColumn = "Tempo",
            .inputColumn = "Origine",
            .eventColumn = "Evento",
            .logGapColumn = "Intervallo",
            .buttonDown = "Premuto",
            .buttonUp = "Rilasciato",
            .bounceFlag = "rimbalzo",
            .reversalFlag = "inversione",
            .clearButton = "Cancella",
            .exportButton = "Esporta…",
            .exportTitle = "Esporta il registro eventi",
            .exportSaved = "Salvato in {path}",
            .exportFailed = "Impossibile salvare {path}: {reason}. Non è stato scritto nulla.",
            .linuxNote = "Su Linux il sistema di input (libinput) potrebbe già filtrare i rimbalzi molto "
                "brevi, quindi qui un risultato pulito è una prova più debole dello stesso "
                "risultato su Windows.",
            .msValue = "{v} ms",
            .secondsValue = "{v} s",
        },
};

} // namespace

// Selecting a language comes down to which object's override runs; this one answers with the
// Italian table and needs no argument or lookup.
const AppStringsTable& AppStringsIt::table() const
{
    // The unnamed namespace hides the name texts from other files but does not shorten its
    // lifetime, so the reference may be kept.
    return texts;
}

// Constant initialisation also requires a base class constructor that can run at compile time; if
// that stopped being so, constinit would turn it into a build error.
constinit const AppStringsIt appStringsIt;

} // namespace pelloro
