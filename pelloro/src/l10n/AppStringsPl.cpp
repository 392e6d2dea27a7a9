/*
 * Supplies the Polish texts of the click test through a constant object and its table.
 */
#include "l10n/AppStringsPl.h"

namespace pelloro {
namespace {

// Polish quotation marks open low and close high („ ”), unlike the Czech and German pairs, which
// close with “. The phrase between them is the rate heading in lower case. The threshold pieces
// around 500 read "Próg: 500 ms".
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
};

} // namespace

const AppStringsTable& AppStringsPl::table() const
{
    return texts;
}

// As a constinit object it is ready before any code runs, so other static initialisers may use it.
constinit const AppStringsPl appStringsPl;

} // namespace pelloro
