/*
 * Supplies the English wording of the click test and its switch diagnostics window as one table
 * fixed at compile time. AppStringsEn holds no text of its own; its table() override gives the
 * base class TabledAppStrings a reference to that table. Other code reaches the texts through the
 * shared object appStringsEn, declared in the header. Nothing here changes at run time, so no
 * setup call has to come first.
 */
#include "pelloro/l10n/AppStringsEn.h"

namespace pelloro {
namespace {

// Entries must keep the member order of AppStringsTable, because C++ rejects designated
// initialisers that are out of order; the nested diagnostics block has its own order. Names in
// braces are slots for values and must stay as spelled. In failing, the first form is worded for a
// count of 1: n = 1 and ms = 12 read "1 bounce, shortest 12 ms: …", while n = 3 takes "bounces".
constexpr AppStringsTable texts{
    .leftChip = "Left",
    .middleChip = "Middle",
    .rightChip = "Right",
    .resetButton = "Reset",
    .clicksHeader = "Clicks",
    .cpsHeader = "Clicks per second",
    .doubleHeader = "Double-click test",
    .doubleNone = "Click twice to measure the interval",
    .doubleTooSlow = "Too slow for a double click",
    .doubleDetected = "Double click detected",
    .infoText = "Every click is counted and timed: “clicks per second” shows burst speed, and the double-click test "
                "measures the gap between two clicks against your threshold. A healthy mouse double-clicks well under "
                "500 ms.",
    .clickHint = "Click anywhere in this area — left, right and middle buttons all count.",
    .thresholdLabelBefore = "Threshold: ",
    .thresholdLabelAfter = " ms",
    .doubleIntervalBefore = "Interval: ",
    .doubleIntervalAfter = " ms",
    .totalLineBefore = "Total: ",
    .cpsNowBefore = "now: ",
    .cpsMaxBefore = "max: ",
    .diagnostics =
        {
            .plural = PluralRule::oneOnly,
            .decimalSeparator = ".",
            .menuItem = "Switch diagnostics…",
            .windowTitle = "Switch diagnostics",
            .pressArea = "Press area",
            .pressHint = "Press each button here a few dozen times, hold it now and then, and turn the "
                "wheel both ways. A failing switch gives itself away by chatter.",
            .backButton = "Back",
            .forwardButton = "Forward",
            .pressesColumn = "Presses",
            .releasesColumn = "Releases",
            .holdColumn = "Hold (shortest / median / longest)",
            .gapColumn = "Shortest gap",
            .chatterColumn = "Chatter",
            .notPressed = "Not pressed yet",
            .noChatter = {"No chatter in {n} press", "No chatter in {n} presses", "No chatter in {n} presses"},
            .failing = {"{n} bounce, shortest {ms} ms: this switch is failing", "{n} bounces, shortest {ms} ms: this switch is failing", "{n} bounces, shortest {ms} ms: this switch is failing"},
            .verdictLine = "{button}: {verdict}",
            .wheelHeader = "Wheel",
            .wheelUp = "Up",
            .wheelDown = "Down",
            .wheelLeft = "Left",
            .wheelRight = "Right",
            .reversalsColumn = "Reversals",
            .bounceWindow = "Bounce window",
            .logHeader = "Event log",
            .timeColumn = "Time",
            .inputColumn = "Input",
            .eventColumn = "Event",
            .logGapColumn = "Gap",
            .buttonDown = "Down",
            .buttonUp = "Up",
            .bounceFlag = "bounce",
            .reversalFlag = "reversal",
            .clearButton = "Clear",
            .exportButton = "Export…",
            .exportTitle = "Export the event log",
            .exportSaved = "Saved to {path}",
            .exportFailed = "Could not save {path}: {reason}. Nothing was written.",
            .linuxNote = "On Linux the input stack (libinput) may already filter out very short bounces, "
                "so a clean result here is weaker evidence than the same result on Windows.",
            .msValue = "{v} ms",
            .secondsValue = "{v} s",
        },
};

} // namespace

// Being private in a final class, this override is meant to be reached by virtual dispatch from
// the base type, not called on AppStringsEn directly.
const AppStringsTable& AppStringsEn::table() const
{
    // The table has static storage, so the reference stays valid for the whole run.
    return texts;
}

// The extern declaration in the header gives this const object external linkage; without it the
// name would be local to this source file.
constinit const AppStringsEn appStringsEn;

} // namespace pelloro
