/*
 * Supplies the Portuguese wording as one table of string views fixed at compile time, and hands it
 * out through the virtual `table()`. The override is private, so callers reach it through the base
 * class, and the shared object `appStringsPt` carries no text of its own. Texts with a number come
 * either as before/after halves or as patterns with places in braces.
 */
#include "pelloro/l10n/AppStringsPt.h"

namespace pelloro {
namespace {

// Designated initializers must follow the order in which the structs declare their fields, and a
// field left out compiles silently as an empty text. With `zeroAndOne`, counts 0 and 1 take the
// first form, "Sem trepidação em 1 clique", and 2 takes the third, "em 2 cliques"; the middle slot
// repeats the third. Long texts are adjacent literals joined without a separator, so each piece
// needs its own trailing space.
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
    .diagnostics =
        {
            .plural = PluralRule::zeroAndOne,
            .decimalSeparator = ",",
            .menuItem = "Diagnóstico dos botões…",
            .windowTitle = "Diagnóstico dos botões",
            .pressArea = "Área de clique",
            .pressHint = "Pressione cada botão aqui algumas dezenas de vezes, segure-o de vez em quando e "
                "gire a roda nos dois sentidos. Um switch desgastado se denuncia pela trepidação.",
            .backButton = "Voltar",
            .forwardButton = "Avançar",
            .pressesColumn = "Pressionamentos",
            .releasesColumn = "Liberações",
            .holdColumn = "Tempo pressionado (mín. / mediana / máx.)",
            .gapColumn = "Menor pausa",
            .chatterColumn = "Trepidação",
            .notPressed = "Ainda não pressionado",
            .noChatter = {"Sem trepidação em {n} clique", "Sem trepidação em {n} cliques", "Sem trepidação em {n} cliques"},
            .failing = {"{n} trepidação, a mais curta de {ms} ms: este botão está falhando", "{n} trepidações, a mais curta de {ms} ms: este botão está falhando", "{n} trepidações, a mais curta de {ms} ms: este botão está falhando"},
            .verdictLine = "{button}: {verdict}",
            .wheelHeader = "Roda",
            .wheelUp = "Para cima",
            .wheelDown = "Para baixo",
            .wheelLeft = "Para a esquerda",
            .wheelRight = "Para a direita",
            .reversalsColumn = "Inversões",
            .bounceWindow = "Janela de trepidação",
            .logHeader = "Registro de eventos",
            .timeColumn = "Tempo",
            .inputColumn = "Origem",
            .eventColumn = "Evento",
            .logGapColumn = "Intervalo",
            .buttonDown = "Pressionado",
            .buttonUp = "Solto",
            .bounceFlag = "trepidação",
            .reversalFlag = "inversão",
            .clearButton = "Limpar",
            .exportButton = "Exportar…",
            .exportTitle = "Exportar o registro de eventos",
            .exportSaved = "Salvo em {path}",
            .exportFailed = "Não foi possível salvar {path}: {reason}. Nada foi gravado.",
            .linuxNote = "No Linux, a camada de entrada (libinput) pode já filtrar trepidações muito "
                "curtas, então um resultado limpo aqui é uma evidência mais fraca do que o mesmo "
                "resultado no Windows.",
            .msValue = "{v} ms",
            .secondsValue = "{v} s",
        },
};

} // namespace

// The reference stays valid for the whole run, since the table has static storage and its views
// point at string literals.
const AppStringsTable& AppStringsPt::table() const
{
    return texts;
}

// `constinit` makes the build fail if this object would need run-time initialization, so other
// static initializers can use it whatever their order. The header's `extern` gives this const
// object external linkage.
constinit const AppStringsPt appStringsPt;

} // namespace pelloro
