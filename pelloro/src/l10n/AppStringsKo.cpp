/*
 * Supplies the Korean texts of the click test from a compile-time table.
 */
#include "l10n/AppStringsKo.h"

namespace pelloro {
namespace {

// The unit has no leading space because it attaches to the number: 500 reads "임계값: 500밀리초". The
// pieces of the information text, however, need their trailing spaces, since Korean separates
// words with them.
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
};

} // namespace

const AppStringsTable& AppStringsKo::table() const
{
    return texts;
}

constinit const AppStringsKo appStringsKo;

} // namespace pelloro
