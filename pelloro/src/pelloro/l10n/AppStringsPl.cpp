/*
 * Supplies the Polish wording of the click test and its diagnostics window, including three
 * distinct plural forms where the grammar calls for them. The texts stand in a constant table;
 * AppStringsPl gives it to the base class through table(), and appStringsPl is the object the
 * header announces. The table also names the plural rule, so wording and rule must be changed
 * together.
 */
#include "pelloro/l10n/AppStringsPl.h"

namespace pelloro {
namespace {

// Polish counts need three forms, in the order one, few, many. In failing, 1 takes "drganie", 3
// takes "drgania" and 5 takes "drgań"; 12 goes with "drgań" but 22 with "drgania", so the choice
// can't rest on "more than one". In noChatter the last two forms are equal, because after "w" the
// plural is "naciśnięciach" for 3 and 5 alike. Swapping the forms would still compile and would
// show only as wrong grammar.
constexpr AppStringsTable texts{
    .leftChip = "Lewy",
    .middleChip = "Środkowy",
    .rightChip = "Prawy",
    .resetButton = "Resetuj",
    .clicksHeader = "Kliknięcia",
    .cpsHeader = "Kliknięcia na sekundę",
    .doubleHeader = "Test podwójnego kliknięcia",
    .doubleNone = "Kliknij dwa razy, aby zmierzyć odstęp",
    .doubleTooSlow = "Zbyt wolno na podwójne kliknięcie",
    .doubleDetected = "Wykryto podwójne kliknięcie",
    .infoText = "Każde kliknięcie jest liczone i mierzone w czasie: „kliknięcia na sekundę” pokazują szybkość serii, a "
                "test podwójnego kliknięcia porównuje odstęp między dwoma kliknięciami z ustawionym progiem. Sprawna "
                "mysz wykonuje podwójne kliknięcie znacznie poniżej 500 ms.",
    .clickHint = "Klikaj w dowolnym miejscu tego obszaru — liczą się lewy, prawy i środkowy przycisk.",
    .thresholdLabelBefore = "Próg: ",
    .thresholdLabelAfter = " ms",
    .doubleIntervalBefore = "Odstęp: ",
    .doubleIntervalAfter = " ms",
    .totalLineBefore = "Razem: ",
    .cpsNowBefore = "teraz: ",
    .cpsMaxBefore = "maks.: ",
    .diagnostics =
        {
            .plural = PluralRule::polish,
            .decimalSeparator = ",",
            .menuItem = "Diagnostyka przełączników…",
            .windowTitle = "Diagnostyka przełączników",
            .pressArea = "Pole kliknięć",
            .pressHint = "Naciśnij tu każdy przycisk kilkadziesiąt razy, czasem go przytrzymaj i pokręć "
                "kółkiem w obie strony. Zużyty przełącznik zdradzą drgania styków.",
            .backButton = "Wstecz",
            .forwardButton = "Dalej",
            .pressesColumn = "Naciśnięcia",
            .releasesColumn = "Zwolnienia",
            .holdColumn = "Przytrzymanie (min. / mediana / maks.)",
            .gapColumn = "Najkrótsza przerwa",
            .chatterColumn = "Drgania",
            .notPressed = "Jeszcze nie naciśnięto",
            .noChatter = {"Brak drgań w {n} naciśnięciu", "Brak drgań w {n} naciśnięciach", "Brak drgań w {n} naciśnięciach"},
            .failing = {"{n} drganie, najkrótsze {ms} ms: ten przełącznik się psuje", "{n} drgania, najkrótsze {ms} ms: ten przełącznik się psuje", "{n} drgań, najkrótsze {ms} ms: ten przełącznik się psuje"},
            .verdictLine = "{button}: {verdict}",
            .wheelHeader = "Kółko",
            .wheelUp = "W górę",
            .wheelDown = "W dół",
            .wheelLeft = "W lewo",
            .wheelRight = "W prawo",
            .reversalsColumn = "Cofnięcia",
            .bounceWindow = "Okno drgań",
            .logHeader = "Dziennik zdarzeń",
            .timeColumn = "Czas",
            .inputColumn = "Źródło",
            .eventColumn = "Zdarzenie",
            .logGapColumn = "Odstęp",
            .buttonDown = "Naciśnięty",
            .buttonUp = "Zwolniony",
            .bounceFlag = "drganie",
            .reversalFlag = "cofnięcie",
            .clearButton = "Wyczyść",
            .exportButton = "Eksportuj…",
            .exportTitle = "Eksportuj dziennik zdarzeń",
            .exportSaved = "Zapisano w {path}",
            .exportFailed = "Nie udało się zapisać {path}: {reason}. Nic nie zostało zapisane.",
            .linuxNote = "W Linuksie warstwa wejścia (libinput) może już odfiltrowywać bardzo krótkie "
                "drgania, więc czysty wynik jest tu słabszym dowodem niż ten sam wynik w Windows.",
            .msValue = "{v} ms",
            .secondsValue = "{v} s",
        },
};

} // namespace

// The plural rule travels in the same table as the forms, so a caller that has this reference has
// both and needs no check for the language.
const AppStringsTable& AppStringsPl::table() const
{
    // Static storage keeps the table alive after the return, for as long as the program runs.
    return texts;
}

// Initialised at compile time, so globals built at startup in other source files can already use
// it.
constinit const AppStringsPl appStringsPl;

} // namespace pelloro
