/*
 * Supplies the Indonesian wording of the click test and its diagnostics window. All of it lives in
 * one constant table, which AppStringsId passes to its base class by overriding table(). The
 * object appStringsId ties the two together for code that includes the header. As both the table
 * and the object are constant, concurrent readers share them without any writes taking place here.
 */
#include "pelloro/l10n/AppStringsId.h"

namespace pelloro {
namespace {

// Indonesian nouns keep their form after a number, hence PluralRule::invariant and three identical
// wordings in each plural entry: n = 1 gives "Tanpa pantulan dalam 1 kali tekan" and n = 7 differs
// in the digit alone. An edit to one of the three must be repeated in the others to keep them
// equal. Units are translated where usage differs: seconds are "dtk", while milliseconds stay
// "ms". The separator is a comma, so 1,5 in secondsValue reads "1,5 dtk".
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
    .diagnostics =
        {
            .plural = PluralRule::invariant,
            .decimalSeparator = ",",
            .menuItem = "Diagnostik sakelar tombol…",
            .windowTitle = "Diagnostik sakelar tombol",
            .pressArea = "Area tekan",
            .pressHint = "Tekan setiap tombol di sini beberapa puluh kali, sesekali tahan, lalu putar roda "
                "ke dua arah. Sakelar yang mulai rusak akan ketahuan dari pantulannya.",
            .backButton = "Kembali",
            .forwardButton = "Maju",
            .pressesColumn = "Ditekan",
            .releasesColumn = "Dilepas",
            .holdColumn = "Lama ditahan (terpendek / median / terlama)",
            .gapColumn = "Jeda terpendek",
            .chatterColumn = "Pantulan",
            .notPressed = "Belum ditekan",
            .noChatter = {"Tanpa pantulan dalam {n} kali tekan", "Tanpa pantulan dalam {n} kali tekan", "Tanpa pantulan dalam {n} kali tekan"},
            .failing = {"{n} pantulan, terpendek {ms} ms: sakelar ini mulai rusak", "{n} pantulan, terpendek {ms} ms: sakelar ini mulai rusak", "{n} pantulan, terpendek {ms} ms: sakelar ini mulai rusak"},
            .verdictLine = "{button}: {verdict}",
            .wheelHeader = "Roda",
            .wheelUp = "Atas",
            .wheelDown = "Bawah",
            .wheelLeft = "Kiri",
            .wheelRight = "Kanan",
            .reversalsColumn = "Balik arah",
            .bounceWindow = "Jendela pantulan",
            .logHeader = "Log peristiwa",
            .timeColumn = "Waktu",
            .inputColumn = "Sumber",
            .eventColumn = "Peristiwa",
            .logGapColumn = "Jeda",
            .buttonDown = "Ditekan",
            .buttonUp = "Dilepas",
            .bounceFlag = "pantulan",
            .reversalFlag = "balik arah",
            .clearButton = "Bersihkan",
            .exportButton = "Ekspor…",
            .exportTitle = "Ekspor log peristiwa",
            .exportSaved = "Tersimpan di {path}",
            .exportFailed = "Gagal menyimpan {path}: {reason}. Tidak ada yang ditulis.",
            .linuxNote = "Di Linux, sistem input (libinput) mungkin sudah menyaring pantulan yang sangat "
                "singkat, jadi hasil bersih di sini adalah bukti yang lebih lemah daripada hasil "
                "yang sama di Windows.",
            .msValue = "{v} ms",
            .secondsValue = "{v} dtk",
        },
};

} // namespace

// The override specifier makes the compiler check this signature against the base class, so a
// change to the base declaration shows up as a build error and not as a silently separate method.
const AppStringsTable& AppStringsId::table() const
{
    // Callers get read access only, as the reference is to const.
    return texts;
}

// Defined once here and declared extern in the header, so every source file that includes the
// header refers to this same object.
constinit const AppStringsId appStringsId;

} // namespace pelloro
