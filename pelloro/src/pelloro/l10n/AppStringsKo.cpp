/*
 * Supplies the Korean wording of the click test and its diagnostics window. The texts are fixed in
 * a compile-time table, and AppStringsKo links it to the base class by overriding table(). Code
 * that includes the header works with the object appStringsKo and does not see the table's name.
 */
#include "pelloro/l10n/AppStringsKo.h"

namespace pelloro {
namespace {

// The unit follows the number directly, so thresholdLabelAfter has no leading space: "임계값: " , 500
// and "밀리초" together read "임계값: 500밀리초". In exportFailed the particle is written "을(를)" because
// the right form depends on the final sound of whatever path is filled in. Counts don't alter the
// noun, so the three plural wordings are equal.
constexpr AppStringsTable texts{
    .leftChip = "왼쪽",
    .middleChip = "가운데",
    .rightChip = "오른쪽",
    .resetButton = "초기화",
    .clicksHeader = "클릭 수",
    .cpsHeader = "초당 클릭 수",
    .doubleHeader = "더블 클릭 테스트",
    .doubleNone = "두 번 클릭하여 간격을 측정하세요",
    .doubleTooSlow = "더블 클릭으로 보기엔 너무 느림",
    .doubleDetected = "더블 클릭 감지됨",
    .infoText = "모든 클릭이 세어지고 시간이 측정됩니다. “초당 클릭 수”는 연속 클릭 속도를 보여 주고, 더블 클릭 "
                "테스트는 두 클릭 사이의 간격을 설정한 임계값과 비교합니다. 정상적인 마우스는 500밀리초보다 훨씬 "
                "빠르게 더블 클릭합니다.",
    .clickHint = "이 영역 어디든 클릭하세요 — 왼쪽, 오른쪽, 가운데 버튼이 모두 집계됩니다.",
    .thresholdLabelBefore = "임계값: ",
    .thresholdLabelAfter = "밀리초",
    .doubleIntervalBefore = "간격: ",
    .doubleIntervalAfter = "밀리초",
    .totalLineBefore = "합계: ",
    .cpsNowBefore = "현재: ",
    .cpsMaxBefore = "최대: ",
    .diagnostics =
        {
            .plural = PluralRule::invariant,
            .decimalSeparator = ".",
            .menuItem = "스위치 진단…",
            .windowTitle = "스위치 진단",
            .pressArea = "클릭 영역",
            .pressHint = "여기서 각 버튼을 수십 번씩 누르고, 가끔은 누른 채로 있다가, 휠을 양방향으로 돌려 보세요. 닳은 스위치는 채터링으로 드러납니다.",
            .backButton = "뒤로",
            .forwardButton = "앞으로",
            .pressesColumn = "누름",
            .releasesColumn = "뗌",
            .holdColumn = "누른 시간(최단 / 중앙값 / 최장)",
            .gapColumn = "최단 간격",
            .chatterColumn = "채터링",
            .notPressed = "아직 누르지 않음",
            .noChatter = {"{n}회 누름 중 채터링 없음", "{n}회 누름 중 채터링 없음", "{n}회 누름 중 채터링 없음"},
            .failing = {"채터링 {n}회, 최단 {ms}밀리초: 이 스위치는 고장 나는 중입니다", "채터링 {n}회, 최단 {ms}밀리초: 이 스위치는 고장 나는 중입니다", "채터링 {n}회, 최단 {ms}밀리초: 이 스위치는 고장 나는 중입니다"},
            .verdictLine = "{button}: {verdict}",
            .wheelHeader = "휠",
            .wheelUp = "위",
            .wheelDown = "아래",
            .wheelLeft = "왼쪽",
            .wheelRight = "오른쪽",
            .reversalsColumn = "역방향 튐",
            .bounceWindow = "채터링 판정 시간",
            .logHeader = "이벤트 로그",
            .timeColumn = "시간",
            .inputColumn = "입력",
            .eventColumn = "이벤트",
            .logGapColumn = "간격",
            .buttonDown = "누름",
            .buttonUp = "뗌",
            .bounceFlag = "채터링",
            .reversalFlag = "역방향 튐",
            .clearButton = "지우기",
            .exportButton = "내보내기…",
            .exportTitle = "이벤트 로그 내보내기",
            .exportSaved = "{path}에 저장했습니다",
            .exportFailed = "{path}을(를) 저장하지 못했습니다: {reason}. 아무것도 기록하지 않았습니다.",
            .linuxNote = "Linux에서는 입력 스택(libinput)이 아주 짧은 채터링을 이미 걸러 낼 수 있으므로, 여기서 깨끗한 결과가 나와도 Windows에서 "
                "같은 결과가 나온 것보다는 약한 증거입니다.",
            .msValue = "{v}밀리초",
            .secondsValue = "{v}초",
        },
};

} // namespace

// Takes no part in formatting; slots such as {n} and {path} are still unfilled in the table it
// returns.
const AppStringsTable& AppStringsKo::table() const
{
    // Repeated calls give the same address, as there is one table object in this file.
    return texts;
}

// Must match the extern declaration in the header in type and constness, or the build fails.
constinit const AppStringsKo appStringsKo;

} // namespace pelloro
