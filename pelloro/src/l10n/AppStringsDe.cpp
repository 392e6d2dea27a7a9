/*
 * Supplies the German texts of the click test from a table fixed at compile time.
 */
#include "l10n/AppStringsDe.h"

namespace pelloro {
namespace {

// C++ requires designated initialisers in the order in which AppStringsTable declares its members,
// so entries cannot be sorted freely. The information text quotes the rate heading word for word,
// "Klicks pro Sekunde", and must follow it when it changes.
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
};

} // namespace

// The table has static storage, so the reference stays valid for the whole run.
const AppStringsTable& AppStringsDe::table() const
{
    return texts;
}

constinit const AppStringsDe appStringsDe;

} // namespace pelloro
