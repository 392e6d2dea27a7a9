/*
 * Supplies the Indonesian texts of the click test, addressing the user with the formal "Anda".
 */
#include "l10n/AppStringsId.h"

namespace pelloro {
namespace {

// A member left out of this list would still compile and take its default value, so a missing
// translation is not necessarily reported. With 500 between them, the threshold pieces read
// "Ambang: 500 ms".
constexpr AppStringsTable texts{
    .leftChip = "Kiri",
    .middleChip = "Tengah",
    .rightChip = "Kanan",
    .resetButton = "Reset",
    .clicksHeader = "Klik",
    .cpsHeader = "Klik per detik",
    .doubleHeader = "Tes klik ganda",
    .doubleNone = "Klik dua kali untuk mengukur interval",
    .doubleTooSlow = "Terlalu lambat untuk klik ganda",
    .doubleDetected = "Klik ganda terdeteksi",
    .infoText = "Setiap klik dihitung dan diukur waktunya: “klik per detik” menunjukkan kecepatan rentetan klik, dan "
                "tes klik ganda mengukur jeda antara dua klik terhadap ambang Anda. Mouse yang sehat melakukan klik "
                "ganda jauh di bawah 500 ms.",
    .clickHint = "Klik di mana saja di area ini — tombol kiri, kanan, dan tengah semuanya dihitung.",
    .thresholdLabelBefore = "Ambang: ",
    .thresholdLabelAfter = " ms",
    .doubleIntervalBefore = "Interval: ",
    .doubleIntervalAfter = " ms",
    .totalLineBefore = "Total: ",
    .cpsNowBefore = "sekarang: ",
    .cpsMaxBefore = "maks: ",
};

} // namespace

// The reference points at static data, so it may be kept for as long as the program runs.
const AppStringsTable& AppStringsId::table() const
{
    return texts;
}

constinit const AppStringsId appStringsId;

} // namespace pelloro
