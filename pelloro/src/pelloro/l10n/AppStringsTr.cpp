/*
 * Holds the Turkish texts as constants and gives the base class access to them through its
 * `table()` hook. The class adds no state, so its single global object merely selects this table.
 * Sentences with several values are whole patterns with named places, which lets the word order
 * differ from that of other languages.
 */
#include "pelloro/l10n/AppStringsTr.h"

namespace pelloro {
namespace {

// `invariant` uses one form for every count, as a Turkish noun stays singular after a number: "1
// sekme" and "5 sekme". All three slots still hold the same text. In `exportFailed` the path opens
// the sentence, which works because `fillIn` looks places up by name, not by position. The
// before/after halves carry their own spaces, as in "Eşik: " and " ms", so 500 gives "Eşik: 500
// ms" when joined.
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
    .diagnostics =
        {
            .plural = PluralRule::invariant,
            .decimalSeparator = ",",
            .menuItem = "Tuş tanılama…",
            .windowTitle = "Tuş tanılama",
            .pressArea = "Basma alanı",
            .pressHint = "Her tuşa burada birkaç düzine kez basın, arada basılı tutun ve tekerleği iki "
                "yöne de çevirin. Yıpranmış bir anahtar kendini sekmelerle belli eder.",
            .backButton = "Geri",
            .forwardButton = "İleri",
            .pressesColumn = "Basma",
            .releasesColumn = "Bırakma",
            .holdColumn = "Basılı tutma (en kısa / medyan / en uzun)",
            .gapColumn = "En kısa ara",
            .chatterColumn = "Sekme",
            .notPressed = "Henüz basılmadı",
            .noChatter = {"{n} basışta sekme yok", "{n} basışta sekme yok", "{n} basışta sekme yok"},
            .failing = {"{n} sekme, en kısası {ms} ms: bu anahtar arızalanıyor", "{n} sekme, en kısası {ms} ms: bu anahtar arızalanıyor", "{n} sekme, en kısası {ms} ms: bu anahtar arızalanıyor"},
            .verdictLine = "{button}: {verdict}",
            .wheelHeader = "Tekerlek",
            .wheelUp = "Yukarı",
            .wheelDown = "Aşağı",
            .wheelLeft = "Sola",
            .wheelRight = "Sağa",
            .reversalsColumn = "Ters dönüşler",
            .bounceWindow = "Sekme penceresi",
            .logHeader = "Olay günlüğü",
            .timeColumn = "Zaman",
            .inputColumn = "Kaynak",
            .eventColumn = "Olay",
            .logGapColumn = "Ara",
            .buttonDown = "Basıldı",
            .buttonUp = "Bırakıldı",
            .bounceFlag = "sekme",
            .reversalFlag = "ters dönüş",
            .clearButton = "Temizle",
            .exportButton = "Dışa aktar…",
            .exportTitle = "Olay günlüğünü dışa aktar",
            .exportSaved = "Kaydedildi: {path}",
            .exportFailed = "{path} kaydedilemedi: {reason}. Hiçbir şey yazılmadı.",
            .linuxNote = "Linux’ta giriş katmanı (libinput) çok kısa sekmeleri zaten süzüyor olabilir; bu "
                "yüzden burada temiz bir sonuç, Windows’taki aynı sonuçtan daha zayıf bir "
                "kanıttır.",
            .msValue = "{v} ms",
            .secondsValue = "{v} sn",
        },
};

} // namespace

// Reached by virtual dispatch from the base class, as the override is private; it returns the same
// table on each call.
const AppStringsTable& AppStringsTr::table() const
{
    return texts;
}

// Defines the object the header declares `extern`, so every source file that includes the header
// refers to this one instance.
constinit const AppStringsTr appStringsTr;

} // namespace pelloro
