/*
 * Holds the Czech texts as one compile-time table and hands it out through the table() override of
 * a single constant object. The base class is the way in: this class adds data, not behaviour.
 * Placeholders in braces, such as {n} or {path}, are names to be replaced and have to stay as they
 * are when a sentence is reworded.
 */
#include "pelloro/l10n/AppStringsCs.h"

namespace pelloro {
namespace {

// Designated initializers must follow the order in which the table type declares its fields. Text
// around a number is split in two, spaces included: "Práh: " and " ms" enclose 500 as "Práh: 500
// ms". Plural texts come in three forms, as Czech needs them: 1 stisk, 3 stisky, 30 stisků.
// Adjacent literals are joined with nothing between them, so each piece of a long sentence carries
// its own space at the break.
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
    .diagnostics =
        {
            .plural = PluralRule::czech,
            .decimalSeparator = ",",
            .menuItem = "Diagnostika tlačítek…",
            .windowTitle = "Diagnostika tlačítek",
            .pressArea = "Plocha pro stisky",
            .pressHint = "Stiskněte tu každé tlačítko aspoň třicetkrát, občas ho podržte a otočte "
                "kolečkem oběma směry. Opotřebený spínač se prozradí zákmity.",
            .backButton = "Zpět",
            .forwardButton = "Vpřed",
            .pressesColumn = "Stisky",
            .releasesColumn = "Uvolnění",
            .holdColumn = "Držení (nejkratší / medián / nejdelší)",
            .gapColumn = "Nejkratší mezera",
            .chatterColumn = "Zákmity",
            .notPressed = "Zatím nestisknuto",
            .noChatter = {"Bez zákmitů ({n} stisk)", "Bez zákmitů ({n} stisky)", "Bez zákmitů ({n} stisků)"},
            .failing = {"{n} zákmit, nejkratší {ms} ms: tento spínač selhává", "{n} zákmity, nejkratší {ms} ms: tento spínač selhává", "{n} zákmitů, nejkratší {ms} ms: tento spínač selhává"},
            .verdictLine = "{button}: {verdict}",
            .wheelHeader = "Kolečko",
            .wheelUp = "Nahoru",
            .wheelDown = "Dolů",
            .wheelLeft = "Doleva",
            .wheelRight = "Doprava",
            .reversalsColumn = "Zpětné kroky",
            .bounceWindow = "Okno zákmitů",
            .logHeader = "Záznam událostí",
            .timeColumn = "Čas",
            .inputColumn = "Zdroj",
            .eventColumn = "Událost",
            .logGapColumn = "Mezera",
            .buttonDown = "Stisk",
            .buttonUp = "Uvolnění",
            .bounceFlag = "zákmit",
            .reversalFlag = "zpětný krok",
            .clearButton = "Vymazat",
            .exportButton = "Exportovat…",
            .exportTitle = "Export záznamu událostí",
            .exportSaved = "Uloženo do {path}",
            .exportFailed = "Soubor {path} se nepodařilo uložit: {reason}. Nic nebylo zapsáno.",
            .linuxNote = "V Linuxu může vstupní vrstva (libinput) velmi krátké zákmity sama odfiltrovat, "
                "takže čistý výsledek tu vypovídá méně než stejný výsledek ve Windows.",
            .msValue = "{v} ms",
            .secondsValue = "{v} s",
        },
};

} // namespace

// The reference stays valid for the whole run, since the table is a static constant. The override
// is private, so outside callers reach it through the base class.
const AppStringsTable& AppStringsCs::table() const
{
    return texts;
}

// constinit makes the build fail if the object ever needs run-time construction, so other static
// initializers can use it whatever their order.
constinit const AppStringsCs appStringsCs;

} // namespace pelloro
