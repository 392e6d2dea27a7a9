/*
 * Supplies the Turkish texts of the click test through a constant object and its table.
 */
#include "l10n/AppStringsTr.h"

namespace pelloro {
namespace {

// The dotted and dotless i are different letters in Turkish ("Sıfırla", "Tıklamalar"), so changing
// the case of these texts needs Turkish rules. In the information text the suffix follows the unit
// after an apostrophe, "500 ms’nin"; the label pieces carry the bare unit.
constexpr AppStringsTable texts{
    .leftChip = "Sol",
    .middleChip = "Orta",
    .rightChip = "Sağ",
    .resetButton = "Sıfırla",
    .clicksHeader = "Tıklamalar",
    .cpsHeader = "Saniyedeki tıklama",
    .doubleHeader = "Çift tıklama testi",
    .doubleNone = "Aralığı ölçmek için iki kez tıklayın",
    .doubleTooSlow = "Çift tıklama için çok yavaş",
    .doubleDetected = "Çift tıklama algılandı",
    .infoText = "Her tıklama sayılır ve süresi ölçülür: “saniyedeki tıklama” seri hızını gösterir, çift tıklama testi "
                "ise iki tıklama arasındaki süreyi eşiğinizle karşılaştırır. Sağlıklı bir fare 500 ms’nin çok altında "
                "çift tıklar.",
    .clickHint = "Bu alanın herhangi bir yerine tıklayın — sol, sağ ve orta düğmelerin tümü sayılır.",
    .thresholdLabelBefore = "Eşik: ",
    .thresholdLabelAfter = " ms",
    .doubleIntervalBefore = "Aralık: ",
    .doubleIntervalAfter = " ms",
    .totalLineBefore = "Toplam: ",
    .cpsNowBefore = "şu an: ",
    .cpsMaxBefore = "maks: ",
};

} // namespace

const AppStringsTable& AppStringsTr::table() const
{
    return texts;
}

constinit const AppStringsTr appStringsTr;

} // namespace pelloro
