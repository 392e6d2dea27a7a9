/*
 * Supplies the Spanish texts of the click test, which address the user informally ("Haz clic", "tu
 * umbral").
 */
#include "l10n/AppStringsEs.h"

namespace pelloro {
namespace {

// The pieces of the information text are joined by the compiler with nothing in between, so each
// piece but the last ends in a space; without it "prueba" and "de" would run together. The
// guillemets enclose the rate heading in lower case.
constexpr AppStringsTable texts{
    .leftChip = "Izquierdo",
    .middleChip = "Central",
    .rightChip = "Derecho",
    .resetButton = "Restablecer",
    .clicksHeader = "Clics",
    .cpsHeader = "Clics por segundo",
    .doubleHeader = "Prueba de doble clic",
    .doubleNone = "Haz clic dos veces para medir el intervalo",
    .doubleTooSlow = "Demasiado lento para un doble clic",
    .doubleDetected = "Doble clic detectado",
    .infoText = "Cada clic se cuenta y se cronometra: «clics por segundo» muestra la velocidad en ráfaga y la prueba "
                "de doble clic mide el intervalo entre dos clics según tu umbral. Un ratón en buen estado hace doble "
                "clic muy por debajo de 500 ms.",
    .clickHint = "Haz clic en cualquier parte de esta área: cuentan los botones izquierdo, derecho y central.",
    .thresholdLabelBefore = "Umbral: ",
    .thresholdLabelAfter = " ms",
    .doubleIntervalBefore = "Intervalo: ",
    .doubleIntervalAfter = " ms",
    .totalLineBefore = "Total: ",
    .cpsNowBefore = "ahora: ",
    .cpsMaxBefore = "máx.: ",
};

} // namespace

const AppStringsTable& AppStringsEs::table() const
{
    return texts;
}

// Initialised at compile time, so it can be used even while other static objects are being set up.
constinit const AppStringsEs appStringsEs;

} // namespace pelloro
