/*
 * Supplies the French wording of the click test and its diagnostics window, spacing before
 * punctuation included. The constant table holds the texts, table() hands it to the base class,
 * and appStringsFr is the object the rest of the program refers to. Joining templates belong to
 * the language as well: verdictLine is "{button} : {verdict}" here, with a space before the colon,
 * so "Gauche" and a verdict are joined the French way without special handling in the class.
 */
#include "pelloro/l10n/AppStringsFr.h"

namespace pelloro {
namespace {

// The space before every colon and inside the guillemets is a no-break space (U+00A0).
constexpr AppStringsTable texts{
    .leftChip = "Gauche",
    .middleChip = "Milieu",
    .rightChip = "Droite",
    .resetButton = "Réinitialiser",
    .clicksHeader = "Clics",
    .cpsHeader = "Clics par seconde",
    .doubleHeader = "Test de double-clic",
    .doubleNone = "Cliquez deux fois pour mesurer l’intervalle",
    .doubleTooSlow = "Trop lent pour un double-clic",
    .doubleDetected = "Double-clic détecté",
    .infoText = "Chaque clic est compté et chronométré : « clics par seconde » indique la vitesse en rafale, et le "
                "test de double-clic mesure l’écart entre deux clics par rapport à votre seuil. Une souris en bonne "
                "santé fait un double-clic bien en dessous de 500 ms.",
    .clickHint = "Cliquez n’importe où dans cette zone : les boutons gauche, droit et milieu comptent tous.",
    .thresholdLabelBefore = "Seuil : ",
    .thresholdLabelAfter = " ms",
    .doubleIntervalBefore = "Intervalle : ",
    .doubleIntervalAfter = " ms",
    .totalLineBefore = "Total : ",
    .cpsNowBefore = "actuel : ",
    .cpsMaxBefore = "max : ",
    .diagnostics =
        {
            .plural = PluralRule::zeroAndOne,
            .decimalSeparator = ",",
            .menuItem = "Diagnostic des boutons…",
            .windowTitle = "Diagnostic des boutons",
            .pressArea = "Zone de clic",
            .pressHint = "Appuyez ici plusieurs dizaines de fois sur chaque bouton, maintenez-le de temps "
                "en temps et tournez la molette dans les deux sens. Un micro-rupteur usé se "
                "trahit par des rebonds.",
            .backButton = "Précédent",
            .forwardButton = "Suivant",
            .pressesColumn = "Appuis",
            .releasesColumn = "Relâchements",
            .holdColumn = "Maintien (min. / médiane / max.)",
            .gapColumn = "Pause la plus courte",
            .chatterColumn = "Rebonds",
            .notPressed = "Aucun appui pour l’instant",
            .noChatter = {"Aucun rebond sur {n} appui", "Aucun rebond sur {n} appuis", "Aucun rebond sur {n} appuis"},
            .failing = {"{n} rebond, le plus court de {ms} ms : ce bouton est en train de lâcher", "{n} rebonds, le plus court de {ms} ms : ce bouton est en train de lâcher", "{n} rebonds, le plus court de {ms} ms : ce bouton est en train de lâcher"},
            .verdictLine = "{button} : {verdict}",
            .wheelHeader = "Molette",
            .wheelUp = "Haut",
            .wheelDown = "Bas",
            .wheelLeft = "Gauche",
            .wheelRight = "Droite",
            .reversalsColumn = "Inversions",
            .bounceWindow = "Fenêtre de rebond",
            .logHeader = "Journal des événements",
            .timeColumn = "Temps",
            .inputColumn = "Source",
            .eventColumn = "Événement",
            .logGapColumn = "Écart",
            .buttonDown = "Appui",
            .buttonUp = "Relâchement",
            .bounceFlag = "rebond",
            .reversalFlag = "inversion",
            .clearButton = "Effacer",
            .exportButton = "Exporter…",
            .exportTitle = "Exporter le journal des événements",
            .exportSaved = "Enregistré dans {path}",
            .exportFailed = "Impossible d’enregistrer {path} : {reason}. Rien n’a été écrit.",
            .linuxNote = "Sous Linux, la pile d’entrée (libinput) peut déjà filtrer les rebonds très "
                "courts : un résultat propre y est donc une preuve moins solide que le même "
                "résultat sous Windows.",
            .msValue = "{v} ms",
            .secondsValue = "{v} s",
        },
};

} // namespace

// The table this returns selects PluralRule::zeroAndOne, since French uses the singular for zero
// as well as one: "0 appui" and "1 appui", but "2 appuis". Its plural entries still carry three
// forms, the last two being equal, because French has just one plural wording for these texts. An
// edit to one of those two should be made to both.
const AppStringsTable& AppStringsFr::table() const
{
    // The object outlives the call because it has static storage, so returning a reference leaves
    // nothing dangling.
    return texts;
}

// Const without an initialiser compiles because the class adds no data member. A member added
// later would need a default initialiser, or this definition would be rejected unless the class
// gained its own default constructor.
constinit const AppStringsFr appStringsFr;

} // namespace pelloro
