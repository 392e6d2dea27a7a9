/*
 * Supplies the German texts: a constant table, and one object whose table() override gives the
 * base class access to it. Nothing is computed here, so a change of wording stays within the
 * table. Names in braces, such as {button} and {verdict}, mark where values go in; they may move
 * within a sentence to suit German word order but must keep their spelling.
 */
#include "pelloro/l10n/AppStringsDe.h"

namespace pelloro {
namespace {

// German has two plural forms, but the arrays hold three, so the plural is repeated: "1 Klick",
// then "2 Klicks" in both remaining places. "Preller" is the same in singular and plural, which
// makes all three failing texts equal. The quotation marks in infoText are typographic ones, not
// the ASCII character, so they do not end the literal. The parts before and after a number keep
// their inner spaces: "Schwelle: " and " ms" give "Schwelle: 500 ms" around 500, while
// totalLineBefore has no second part, so its number ends the line.
constexpr AppStringsTable texts{
    .leftChip = "Links",
    .middleChip = "Mitte",
    .rightChip = "Rechts",
    .resetButton = "Zurücksetzen",
    .clicksHeader = "Klicks",
    .cpsHeader = "Klicks pro Sekunde",
    .doubleHeader = "Doppelklick-Test",
    .doubleNone = "Zweimal klicken, um das Intervall zu messen",
    .doubleTooSlow = "Zu langsam für einen Doppelklick",
    .doubleDetected = "Doppelklick erkannt",
    .infoText = "Jeder Klick wird gezählt und gemessen: „Klicks pro Sekunde“ zeigt die Geschwindigkeit von "
                "Klickserien, und der Doppelklick-Test misst den Abstand zwischen zwei Klicks im Vergleich zu Ihrer "
                "Schwelle. Eine gesunde Maus schafft einen Doppelklick deutlich unter 500 ms.",
    .clickHint = "Klicken Sie irgendwo in diesen Bereich – linke, rechte und mittlere Taste zählen alle mit.",
    .thresholdLabelBefore = "Schwelle: ",
    .thresholdLabelAfter = " ms",
    .doubleIntervalBefore = "Intervall: ",
    .doubleIntervalAfter = " ms",
    .totalLineBefore = "Gesamt: ",
    .cpsNowBefore = "aktuell: ",
    .cpsMaxBefore = "max.: ",
    .diagnostics =
        {
            .plural = PluralRule::oneOnly,
            .decimalSeparator = ",",
            .menuItem = "Tastendiagnose…",
            .windowTitle = "Tastendiagnose",
            .pressArea = "Klickfläche",
            .pressHint = "Drücken Sie hier jede Taste ein paar Dutzend Mal, halten Sie sie ab und zu "
                "gedrückt und drehen Sie das Mausrad in beide Richtungen. Ein verschlissener "
                "Schalter verrät sich durch Prellen.",
            .backButton = "Zurück",
            .forwardButton = "Vorwärts",
            .pressesColumn = "Gedrückt",
            .releasesColumn = "Losgelassen",
            .holdColumn = "Haltezeit (kürzeste / Median / längste)",
            .gapColumn = "Kürzeste Pause",
            .chatterColumn = "Prellen",
            .notPressed = "Noch nicht gedrückt",
            .noChatter = {"Kein Prellen bei {n} Klick", "Kein Prellen bei {n} Klicks", "Kein Prellen bei {n} Klicks"},
            .failing = {"{n} Preller, kürzester {ms} ms: Dieser Schalter ist verschlissen", "{n} Preller, kürzester {ms} ms: Dieser Schalter ist verschlissen", "{n} Preller, kürzester {ms} ms: Dieser Schalter ist verschlissen"},
            .verdictLine = "{button}: {verdict}",
            .wheelHeader = "Mausrad",
            .wheelUp = "Nach oben",
            .wheelDown = "Nach unten",
            .wheelLeft = "Nach links",
            .wheelRight = "Nach rechts",
            .reversalsColumn = "Rücksprünge",
            .bounceWindow = "Prellfenster",
            .logHeader = "Ereignisprotokoll",
            .timeColumn = "Zeit",
            .inputColumn = "Quelle",
            .eventColumn = "Ereignis",
            .logGapColumn = "Abstand",
            .buttonDown = "Gedrückt",
            .buttonUp = "Losgelassen",
            .bounceFlag = "Preller",
            .reversalFlag = "Rücksprung",
            .clearButton = "Leeren",
            .exportButton = "Exportieren…",
            .exportTitle = "Ereignisprotokoll exportieren",
            .exportSaved = "Gespeichert unter {path}",
            .exportFailed = "{path} konnte nicht gespeichert werden: {reason}. Es wurde nichts geschrieben.",
            .linuxNote = "Unter Linux filtert das Eingabesystem (libinput) sehr kurzes Prellen womöglich "
                "schon heraus; ein sauberes Ergebnis ist hier daher ein schwächerer Beleg als "
                "dasselbe Ergebnis unter Windows.",
            .msValue = "{v} ms",
            .secondsValue = "{v} s",
        },
};

} // namespace

// Returns the table itself, not a copy; views of its texts stay good for the whole run because
// both the table and the literals are static.
const AppStringsTable& AppStringsDe::table() const
{
    return texts;
}

// The extern declaration in the header gives this constant external linkage; without it, a const
// object at namespace scope would be visible in this source alone. constinit ensures that it is
// ready before any dynamic initialization starts.
constinit const AppStringsDe appStringsDe;

} // namespace pelloro
