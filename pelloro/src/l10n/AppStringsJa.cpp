/*
 * Supplies the Japanese texts of the click test from a compile-time table.
 */
#include "l10n/AppStringsJa.h"

namespace pelloro {
namespace {

// The pieces of the information text join without spaces, as Japanese puts none between sentences.
// The unit does start with a space, so 500 reads "しきい値: 500 ミリ秒". The bracketed phrase repeats the
// rate heading exactly.
constexpr AppStringsTable texts{
    .leftChip = "左",
    .middleChip = "中央",
    .rightChip = "右",
    .resetButton = "リセット",
    .clicksHeader = "クリック数",
    .cpsHeader = "1秒あたりのクリック数",
    .doubleHeader = "ダブルクリックテスト",
    .doubleNone = "2回クリックして間隔を測定",
    .doubleTooSlow = "ダブルクリックには遅すぎます",
    .doubleDetected = "ダブルクリックを検出",
    .infoText = "すべてのクリックがカウントされ、時間も計測されます。「1秒あたりのクリック数」は連打の速さを示し、"
                "ダブルクリックテストは2回のクリックの間隔を設定したしきい値と比較します。"
                "正常なマウスならダブルクリックは500ミリ秒を大きく下回ります。",
    .clickHint = "このエリア内のどこでもクリックしてください — 左・右・中央のボタンすべてがカウントされます。",
    .thresholdLabelBefore = "しきい値: ",
    .thresholdLabelAfter = " ミリ秒",
    .doubleIntervalBefore = "間隔: ",
    .doubleIntervalAfter = " ミリ秒",
    .totalLineBefore = "合計: ",
    .cpsNowBefore = "現在: ",
    .cpsMaxBefore = "最大: ",
};

} // namespace

const AppStringsTable& AppStringsJa::table() const
{
    return texts;
}

constinit const AppStringsJa appStringsJa;

} // namespace pelloro
