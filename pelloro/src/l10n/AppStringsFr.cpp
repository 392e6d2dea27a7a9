/*
 * Supplies the French texts of the click test. Its punctuation needs care when edited: an ordinary
 * space typed in place of a no-break one looks the same in most editors but lets a line break
 * before the colon or inside the guillemets.
 */
#include "l10n/AppStringsFr.h"

namespace pelloro {
namespace {

// The space before every colon and inside the guillemets is a no-break space (U+00A0).
constexpr AppStringsTable texts{
    .leftChip = "Gauche",
    .middleChip = "Milieu",
    .rightChip = "Droite",
    .resetButton = "Réinitialiser",
    .clicksHeader = "Clics",
    .cpsHeader = "Clics par seconde",
    .doubleHeader = "Test de double-clic",
    .doubleNone = "Cliquez deux fois pour mesurer l’intervalle",
    .doubleTooSlow = "Trop lent pour un double-clic",
    .doubleDetected = "Double-clic détecté",
    .infoText = "Chaque clic est compté et chronométré : « clics par seconde » indique la vitesse en rafale, et le "
                "test de double-clic mesure l’écart entre deux clics par rapport à votre seuil. Une souris en bonne "
                "santé fait un double-clic bien en dessous de 500 ms.",
    .clickHint = "Cliquez n’importe où dans cette zone : les boutons gauche, droit et milieu comptent tous.",
    .thresholdLabelBefore = "Seuil : ",
    .thresholdLabelAfter = " ms",
    .doubleIntervalBefore = "Intervalle : ",
    .doubleIntervalAfter = " ms",
    .totalLineBefore = "Total : ",
    .cpsNowBefore = "actuel : ",
    .cpsMaxBefore = "max : ",
};

} // namespace

// Hands out the one shared table instead of a copy; it is constant, so callers may read it at the
// same time.
const AppStringsTable& AppStringsFr::table() const
{
    return texts;
}

constinit const AppStringsFr appStringsFr;

} // namespace pelloro
