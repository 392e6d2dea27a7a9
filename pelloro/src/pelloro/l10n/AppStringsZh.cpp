/*
 * Stores the Chinese wording in a constant table that `table()` returns to the base class. Both
 * the simple labels and the diagnostics patterns live in that table, so the class needs no data
 * members.
 */
#include "pelloro/l10n/AppStringsZh.h"

namespace pelloro {
namespace {

// The decimal separator is a point here, so 4'249 µs reads "4.2 毫秒". One form serves every count,
// hence the three equal entries in each plural text. Full-width colons bring their own spacing, so
// "总计：" and the verdict pattern have no space after them, and the pieces of `infoText` join
// without one.
constexpr AppStringsTable texts{
    .leftChip = "左键",
    .middleChip = "中键",
    .rightChip = "右键",
    .resetButton = "重置",
    .clicksHeader = "点击",
    .cpsHeader = "每秒点击次数",
    .doubleHeader = "双击测试",
    .doubleNone = "连点两次以测量间隔",
    .doubleTooSlow = "速度太慢，不算双击",
    .doubleDetected = "检测到双击",
    .infoText = "每次点击都会被计数并计时：“每秒点击次数”显示连点速度，双击测试则根据你的阈值测量两次点击之间的间隔。"
                "正常的鼠标双击远低于 500 毫秒。",
    .clickHint = "在此区域内任意位置点击——左键、右键和中键均计入。",
    .thresholdLabelBefore = "阈值：",
    .thresholdLabelAfter = " 毫秒",
    .doubleIntervalBefore = "间隔：",
    .doubleIntervalAfter = " 毫秒",
    .totalLineBefore = "总计：",
    .cpsNowBefore = "当前：",
    .cpsMaxBefore = "最高：",
    .diagnostics =
        {
            .plural = PluralRule::invariant,
            .decimalSeparator = ".",
            .menuItem = "按键微动诊断…",
            .windowTitle = "按键微动诊断",
            .pressArea = "按键区域",
            .pressHint = "在此处把每个按键各按几十次，偶尔按住不放，并将滚轮向两个方向滚动。微动老化时会出现抖动。",
            .backButton = "后退",
            .forwardButton = "前进",
            .pressesColumn = "按下",
            .releasesColumn = "松开",
            .holdColumn = "按住时长（最短 / 中位数 / 最长）",
            .gapColumn = "最短间隔",
            .chatterColumn = "抖动",
            .notPressed = "尚未按下",
            .noChatter = {"{n} 次按下均无抖动", "{n} 次按下均无抖动", "{n} 次按下均无抖动"},
            .failing = {"{n} 次抖动，最短 {ms} 毫秒：此微动正在失效", "{n} 次抖动，最短 {ms} 毫秒：此微动正在失效", "{n} 次抖动，最短 {ms} 毫秒：此微动正在失效"},
            .verdictLine = "{button}：{verdict}",
            .wheelHeader = "滚轮",
            .wheelUp = "向上",
            .wheelDown = "向下",
            .wheelLeft = "向左",
            .wheelRight = "向右",
            .reversalsColumn = "反向跳动",
            .bounceWindow = "抖动判定窗口",
            .logHeader = "事件日志",
            .timeColumn = "时间",
            .inputColumn = "来源",
            .eventColumn = "事件",
            .logGapColumn = "间隔",
            .buttonDown = "按下",
            .buttonUp = "松开",
            .bounceFlag = "抖动",
            .reversalFlag = "反向跳动",
            .clearButton = "清除",
            .exportButton = "导出…",
            .exportTitle = "导出事件日志",
            .exportSaved = "已保存到 {path}",
            .exportFailed = "无法保存 {path}：{reason}。未写入任何内容。",
            .linuxNote = "在 Linux 上，输入系统（libinput）可能已经滤掉了极短的抖动，因此这里的无抖动结果不如在 Windows 上得到的同样结果有说服力。",
            .msValue = "{v} 毫秒",
            .secondsValue = "{v} 秒",
        },
};

} // namespace

// Returning by reference is sound because `texts` has static storage duration.
const AppStringsTable& AppStringsZh::table() const
{
    return texts;
}

// Ready before any dynamic initializer runs, so start-up code may use it.
constinit const AppStringsZh appStringsZh;

} // namespace pelloro
