/*
 * Provides the Swedish texts from a compile-time table, which `table()` exposes to the base class
 * by reference. The object at the end is what the rest of the program names; the table itself is
 * hidden in this source file. A changed wording therefore touches only the initializer, while a
 * new field has to be added to the struct first.
 */
#include "pelloro/l10n/AppStringsSv.h"

namespace pelloro {
namespace {

// `oneOnly` separates 1 from all other counts, so 0 and 2 both use the third form: "1 studs" but
// "2 studsar". In `noChatter` the forms are equal because "tryck" is the same in singular and
// plural. The middle slots are filled although this rule doesn't pick them, which keeps them from
// being empty. Names in braces are matched literally by `fillIn` and must stay untranslated.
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
    .diagnostics =
        {
            .plural = PluralRule::oneOnly,
            .decimalSeparator = ",",
            .menuItem = "Brytardiagnostik…",
            .windowTitle = "Brytardiagnostik",
            .pressArea = "Klickyta",
            .pressHint = "Tryck på varje knapp här några dussin gånger, håll den nedtryckt då och då och "
                "rulla hjulet åt båda hållen. En sliten brytare avslöjar sig genom "
                "kontaktstudsar.",
            .backButton = "Bakåt",
            .forwardButton = "Framåt",
            .pressesColumn = "Tryck",
            .releasesColumn = "Släpp",
            .holdColumn = "Hålltid (kortast / median / längst)",
            .gapColumn = "Kortaste paus",
            .chatterColumn = "Studsar",
            .notPressed = "Inte tryckt än",
            .noChatter = {"Inga studsar på {n} tryck", "Inga studsar på {n} tryck", "Inga studsar på {n} tryck"},
            .failing = {"{n} studs, kortast {ms} ms: brytaren håller på att gå sönder", "{n} studsar, kortast {ms} ms: brytaren håller på att gå sönder", "{n} studsar, kortast {ms} ms: brytaren håller på att gå sönder"},
            .verdictLine = "{button}: {verdict}",
            .wheelHeader = "Hjul",
            .wheelUp = "Upp",
            .wheelDown = "Ner",
            .wheelLeft = "Vänster",
            .wheelRight = "Höger",
            .reversalsColumn = "Vändningar",
            .bounceWindow = "Studsfönster",
            .logHeader = "Händelselogg",
            .timeColumn = "Tid",
            .inputColumn = "Källa",
            .eventColumn = "Händelse",
            .logGapColumn = "Mellanrum",
            .buttonDown = "Nedtryckt",
            .buttonUp = "Släppt",
            .bounceFlag = "studs",
            .reversalFlag = "vändning",
            .clearButton = "Rensa",
            .exportButton = "Exportera…",
            .exportTitle = "Exportera händelseloggen",
            .exportSaved = "Sparad i {path}",
            .exportFailed = "Det gick inte att spara {path}: {reason}. Inget skrevs.",
            .linuxNote = "I Linux kan indatalagret (libinput) redan filtrera bort mycket korta studsar, så "
                "ett rent resultat här är svagare belägg än samma resultat i Windows.",
            .msValue = "{v} ms",
            .secondsValue = "{v} s",
        },
};

} // namespace

// Callers may keep the reference or views taken from it, because neither the table nor its
// literals are destroyed while the program runs normally.
const AppStringsTable& AppStringsSv::table() const
{
    return texts;
}

// Constant initialization is enforced here, so a base class or member that needed run-time
// construction would stop the build instead of creating a dependency on initialization order
// between source files.
constinit const AppStringsSv appStringsSv;

} // namespace pelloro
