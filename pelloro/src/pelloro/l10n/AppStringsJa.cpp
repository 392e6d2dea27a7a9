/*
 * Supplies the Japanese wording of the click test and its diagnostics window. A constant table
 * holds the texts, AppStringsJa returns it to the base class from table(), and appStringsJa is the
 * object other code names. Word order is carried by the templates, so a slot may stand where
 * Japanese grammar wants it.
 */
#include "pelloro/l10n/AppStringsJa.h"

namespace pelloro {
namespace {

// In exportSaved the path comes first, "{path} に保存しました", where English puts it last. Nouns don't
// change with the count, so each plural entry repeats one wording three times. The pieces of
// infoText end without a space since Japanese sets none between sentences; linuxNote does keep one
// after "Windows".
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
    .diagnostics =
        {
            .plural = PluralRule::invariant,
            .decimalSeparator = ".",
            .menuItem = "スイッチ診断…",
            .windowTitle = "スイッチ診断",
            .pressArea = "クリックエリア",
            .pressHint = "各ボタンをここで数十回ずつ押し、ときどき押したままにして、ホイールを両方向に回してください。劣化したスイッチはチャタリングで分かります。",
            .backButton = "戻る",
            .forwardButton = "進む",
            .pressesColumn = "押下回数",
            .releasesColumn = "解放回数",
            .holdColumn = "押下時間（最短 / 中央値 / 最長）",
            .gapColumn = "最短間隔",
            .chatterColumn = "チャタリング",
            .notPressed = "まだ押されていません",
            .noChatter = {"{n} 回の押下でチャタリングなし", "{n} 回の押下でチャタリングなし", "{n} 回の押下でチャタリングなし"},
            .failing = {"チャタリング {n} 回、最短 {ms} ミリ秒: このスイッチは故障しかけています", "チャタリング {n} 回、最短 {ms} ミリ秒: このスイッチは故障しかけています", "チャタリング {n} 回、最短 {ms} ミリ秒: このスイッチは故障しかけています"},
            .verdictLine = "{button}: {verdict}",
            .wheelHeader = "ホイール",
            .wheelUp = "上",
            .wheelDown = "下",
            .wheelLeft = "左",
            .wheelRight = "右",
            .reversalsColumn = "逆回転",
            .bounceWindow = "チャタリング判定時間",
            .logHeader = "イベントログ",
            .timeColumn = "時刻",
            .inputColumn = "入力",
            .eventColumn = "イベント",
            .logGapColumn = "間隔",
            .buttonDown = "押下",
            .buttonUp = "解放",
            .bounceFlag = "チャタリング",
            .reversalFlag = "逆回転",
            .clearButton = "クリア",
            .exportButton = "エクスポート…",
            .exportTitle = "イベントログのエクスポート",
            .exportSaved = "{path} に保存しました",
            .exportFailed = "{path} を保存できませんでした: {reason}。何も書き込まれていません。",
            .linuxNote = "Linux では入力スタック（libinput）がごく短いチャタリングをすでに除去していることがあるため、ここで問題がなくても、Windows "
                "で同じ結果が出た場合ほど確かな証拠にはなりません。",
            .msValue = "{v} ミリ秒",
            .secondsValue = "{v} 秒",
        },
};

} // namespace

// Const, as the base method is, so it can be called on the constant object below.
const AppStringsTable& AppStringsJa::table() const
{
    // Returns the whole table, including the nested diagnostics texts, in one reference.
    return texts;
}

// No destructor work or startup code is tied to the texts themselves; they are constant data this
// object merely leads to.
constinit const AppStringsJa appStringsJa;

} // namespace pelloro
