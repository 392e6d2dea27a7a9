/*
 * Supplies the Chinese texts of the click test from a compile-time table.
 */
#include "l10n/AppStringsZh.h"

namespace pelloro {
namespace {

// The full-width colon brings its own spacing, so no space follows it, while the unit starts with
// one: 500 reads "阈值：500 毫秒". The quoted phrase repeats the rate heading exactly.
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
};

} // namespace

const AppStringsTable& AppStringsZh::table() const
{
    return texts;
}

constinit const AppStringsZh appStringsZh;

} // namespace pelloro
