/*
 * Supplies the Dutch wording of the click test and its diagnostics window. The table of constants
 * is the only place the texts are kept; AppStringsNl returns it through table() so that its base
 * class can read them, and appStringsNl is the object offered to other code. Adding a text
 * involves the shared table type first and then an entry here.
 */
#include "pelloro/l10n/AppStringsNl.h"

namespace pelloro {
namespace {

// Singular and plural differ in noChatter ("1 klik", "4 klikken") but not in failing, where "keer"
// keeps its form after a number: "1 keer dender", "4 keer dender". All three forms are still
// written out there. The "500 ms" in infoText is plain text, not a slot, so it does not follow the
// threshold the user sets. The spaces around numbers belong to the labels: "Drempel: ", 500 and "
// ms" together read "Drempel: 500 ms".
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
    .diagnostics =
        {
            .plural = PluralRule::oneOnly,
            .decimalSeparator = ",",
            .menuItem = "Schakelaardiagnose…",
            .windowTitle = "Schakelaardiagnose",
            .pressArea = "Klikvlak",
            .pressHint = "Druk hier elke knop een paar dozijn keer in, houd hem af en toe vast en draai "
                "het scrollwiel beide kanten op. Een versleten schakelaar verraadt zich door "
                "dender.",
            .backButton = "Terug",
            .forwardButton = "Vooruit",
            .pressesColumn = "Ingedrukt",
            .releasesColumn = "Losgelaten",
            .holdColumn = "Inhoudtijd (kortst / mediaan / langst)",
            .gapColumn = "Kortste pauze",
            .chatterColumn = "Dender",
            .notPressed = "Nog niet ingedrukt",
            .noChatter = {"Geen dender bij {n} klik", "Geen dender bij {n} klikken", "Geen dender bij {n} klikken"},
            .failing = {"{n} keer dender, kortste {ms} ms: deze schakelaar begeeft het", "{n} keer dender, kortste {ms} ms: deze schakelaar begeeft het", "{n} keer dender, kortste {ms} ms: deze schakelaar begeeft het"},
            .verdictLine = "{button}: {verdict}",
            .wheelHeader = "Scrollwiel",
            .wheelUp = "Omhoog",
            .wheelDown = "Omlaag",
            .wheelLeft = "Links",
            .wheelRight = "Rechts",
            .reversalsColumn = "Omkeringen",
            .bounceWindow = "Dendervenster",
            .logHeader = "Gebeurtenissenlog",
            .timeColumn = "Tijd",
            .inputColumn = "Bron",
            .eventColumn = "Gebeurtenis",
            .logGapColumn = "Tussentijd",
            .buttonDown = "Ingedrukt",
            .buttonUp = "Losgelaten",
            .bounceFlag = "dender",
            .reversalFlag = "omkering",
            .clearButton = "Wissen",
            .exportButton = "Exporteren…",
            .exportTitle = "Gebeurtenissenlog exporteren",
            .exportSaved = "Opgeslagen in {path}",
            .exportFailed = "Kan {path} niet opslaan: {reason}. Er is niets geschreven.",
            .linuxNote = "Onder Linux filtert de invoerlaag (libinput) heel korte dender mogelijk al weg, "
                "dus een schoon resultaat is hier minder sterk bewijs dan hetzelfde resultaat "
                "onder Windows.",
            .msValue = "{v} ms",
            .secondsValue = "{v} s",
        },
};

} // namespace

// The class is final, so no subclass can replace this table with another; a regional variant would
// need a class and table of its own.
const AppStringsTable& AppStringsNl::table() const
{
    // A reference avoids copying the many entries each time a text is wanted.
    return texts;
}

// Const and without data members, the object has no state that one user of it could change for
// another.
constinit const AppStringsNl appStringsNl;

} // namespace pelloro
