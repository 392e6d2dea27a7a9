/*
 * Supplies the Spanish wording of the click test and its diagnostics window. The texts sit in a
 * compile-time table that only this source file can name, and AppStringsEs exposes it to its base
 * class through table(). Code elsewhere uses the object appStringsEs, which carries no data member
 * of its own. Changing a text therefore means editing the table alone, not the class.
 */
#include "pelloro/l10n/AppStringsEs.h"

namespace pelloro {
namespace {

// The user is addressed informally ("Haz clic", "tu umbral"), so a new text should keep that tone.
// Gender matters too: leftChip is "Izquierdo", agreeing with "botón", while wheelLeft is the
// direction "Izquierda", so the two entries can't share one word. The first plural form is for a
// count of 1: "1 rebote", but "4 rebotes". The decimal separator is a comma, so a value written
// 12,5 placed in msValue reads "12,5 ms".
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
    .diagnostics =
        {
            .plural = PluralRule::oneOnly,
            .decimalSeparator = ",",
            .menuItem = "Diagnóstico de botones…",
            .windowTitle = "Diagnóstico de botones",
            .pressArea = "Área de pulsación",
            .pressHint = "Pulsa aquí cada botón unas cuantas decenas de veces, mantenlo pulsado de vez en "
                "cuando y gira la rueda en ambos sentidos. Un interruptor desgastado se delata "
                "por los rebotes.",
            .backButton = "Atrás",
            .forwardButton = "Adelante",
            .pressesColumn = "Pulsaciones",
            .releasesColumn = "Liberaciones",
            .holdColumn = "Tiempo pulsado (mín. / mediana / máx.)",
            .gapColumn = "Pausa mínima",
            .chatterColumn = "Rebotes",
            .notPressed = "Aún sin pulsar",
            .noChatter = {"Sin rebotes en {n} pulsación", "Sin rebotes en {n} pulsaciones", "Sin rebotes en {n} pulsaciones"},
            .failing = {"{n} rebote, el más corto de {ms} ms: este interruptor está fallando", "{n} rebotes, el más corto de {ms} ms: este interruptor está fallando", "{n} rebotes, el más corto de {ms} ms: este interruptor está fallando"},
            .verdictLine = "{button}: {verdict}",
            .wheelHeader = "Rueda",
            .wheelUp = "Arriba",
            .wheelDown = "Abajo",
            .wheelLeft = "Izquierda",
            .wheelRight = "Derecha",
            .reversalsColumn = "Retrocesos",
            .bounceWindow = "Ventana de rebote",
            .logHeader = "Registro de eventos",
            .timeColumn = "Tiempo",
            .inputColumn = "Origen",
            .eventColumn = "Evento",
            .logGapColumn = "Intervalo",
            .buttonDown = "Pulsado",
            .buttonUp = "Soltado",
            .bounceFlag = "rebote",
            .reversalFlag = "retroceso",
            .clearButton = "Borrar",
            .exportButton = "Exportar…",
            .exportTitle = "Exportar el registro de eventos",
            .exportSaved = "Guardado en {path}",
            .exportFailed = "No se pudo guardar {path}: {reason}. No se ha escrito nada.",
            .linuxNote = "En Linux, la capa de entrada (libinput) puede filtrar ya los rebotes muy cortos, "
                "así que un resultado limpio aquí es una prueba más débil que el mismo resultado "
                "en Windows.",
            .msValue = "{v} ms",
            .secondsValue = "{v} s",
        },
};

} // namespace

// Connects the class to the table above; the name texts resolves to this file's own copy because
// the unnamed namespace gives it internal linkage.
const AppStringsTable& AppStringsEs::table() const
{
    // No text is copied here; each call yields a reference to the same constant object.
    return texts;
}

// With constinit, the build fails if this object would need code to run at startup. It is thus
// ready before the constructors of dynamically initialised globals in other source files, whatever
// their order.
constinit const AppStringsEs appStringsEs;

} // namespace pelloro
