/*
 * Supplies the Portuguese texts of the click test, in Brazilian usage ("mouse" for the device).
 */
#include "l10n/AppStringsPt.h"

namespace pelloro {
namespace {

// Keep the entries in the declaration order of AppStringsTable, which designated initialisers
// require. The space that ends each label piece before a value belongs to the text: without it 500
// would read "Limite:500 ms".
constexpr AppStringsTable texts{
    .leftChip = "Esquerdo",
    .middleChip = "Central",
    .rightChip = "Direito",
    .resetButton = "Redefinir",
    .clicksHeader = "Cliques",
    .cpsHeader = "Cliques por segundo",
    .doubleHeader = "Teste de duplo clique",
    .doubleNone = "Clique duas vezes para medir o intervalo",
    .doubleTooSlow = "Muito lento para um duplo clique",
    .doubleDetected = "Duplo clique detectado",
    .infoText = "Cada clique é contado e cronometrado: “cliques por segundo” mostra a velocidade em rajada, e o teste "
                "de duplo clique mede o intervalo entre dois cliques em relação ao seu limite. Um mouse saudável dá um "
                "duplo clique bem abaixo de 500 ms.",
    .clickHint = "Clique em qualquer lugar desta área — os botões esquerdo, direito e central contam todos.",
    .thresholdLabelBefore = "Limite: ",
    .thresholdLabelAfter = " ms",
    .doubleIntervalBefore = "Intervalo: ",
    .doubleIntervalAfter = " ms",
    .totalLineBefore = "Total: ",
    .cpsNowBefore = "agora: ",
    .cpsMaxBefore = "máx.: ",
};

} // namespace

// No text is built or copied here, so calling this repeatedly costs no more than keeping the
// reference.
const AppStringsTable& AppStringsPt::table() const
{
    return texts;
}

constinit const AppStringsPt appStringsPt;

} // namespace pelloro
