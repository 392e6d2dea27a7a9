/*
 * Keeps the Russian wording in a constant table and returns it by reference from `table()`, the
 * one function this class overrides. Nothing here is computed or changed at run time: the counts
 * and times are put into the patterns by other code. The table's own plural rule and decimal
 * separator travel with the texts, so the wording and its grammar stay together.
 */
#include "pelloro/l10n/AppStringsRu.h"

namespace pelloro {
namespace {

// Russian needs three distinct forms, in the order one, few, many: 21 gives "21 нажатие без
// дребезга", 3 gives "3 нажатия", and 5 or 11 gives "нажатий". Swapping two of them still compiles
// but reads wrong. The `failing` patterns spell out " мс" after {ms} because `buttonVerdict` fills
// in bare digits there, so 4'249 µs reads "4,2 мс".
constexpr AppStringsTable texts{
    .leftChip = "Левая",
    .middleChip = "Средняя",
    .rightChip = "Правая",
    .resetButton = "Сбросить",
    .clicksHeader = "Клики",
    .cpsHeader = "Кликов в секунду",
    .doubleHeader = "Тест двойного клика",
    .doubleNone = "Кликните дважды, чтобы измерить интервал",
    .doubleTooSlow = "Слишком медленно для двойного клика",
    .doubleDetected = "Двойной клик распознан",
    .infoText = "Каждый клик считается и замеряется: «кликов в секунду» показывает скорость серии, а тест двойного "
                "клика измеряет паузу между двумя кликами относительно вашего порога. Исправная мышь делает двойной "
                "клик заметно быстрее 500 мс.",
    .clickHint = "Кликайте в любом месте этой области — левая, правая и средняя кнопки считаются все.",
    .thresholdLabelBefore = "Порог: ",
    .thresholdLabelAfter = " мс",
    .doubleIntervalBefore = "Интервал: ",
    .doubleIntervalAfter = " мс",
    .totalLineBefore = "Всего: ",
    .cpsNowBefore = "сейчас: ",
    .cpsMaxBefore = "максимум: ",
    .diagnostics =
        {
            .plural = PluralRule::russian,
            .decimalSeparator = ",",
            .menuItem = "Диагностика кнопок мыши…",
            .windowTitle = "Диагностика кнопок мыши",
            .pressArea = "Область нажатий",
            .pressHint = "Нажмите здесь каждую кнопку несколько десятков раз, иногда подержите её и "
                "покрутите колесо в обе стороны. Изношенная кнопка выдаст себя дребезгом.",
            .backButton = "Назад",
            .forwardButton = "Вперёд",
            .pressesColumn = "Нажатия",
            .releasesColumn = "Отпускания",
            .holdColumn = "Удержание (мин. / медиана / макс.)",
            .gapColumn = "Мин. пауза",
            .chatterColumn = "Дребезг",
            .notPressed = "Ещё не нажималась",
            .noChatter = {"{n} нажатие без дребезга", "{n} нажатия без дребезга", "{n} нажатий без дребезга"},
            .failing = {"{n} случай дребезга, кратчайший {ms} мс: кнопка выходит из строя", "{n} случая дребезга, кратчайший {ms} мс: кнопка выходит из строя", "{n} случаев дребезга, кратчайший {ms} мс: кнопка выходит из строя"},
            .verdictLine = "{button}: {verdict}",
            .wheelHeader = "Колесо",
            .wheelUp = "Вверх",
            .wheelDown = "Вниз",
            .wheelLeft = "Влево",
            .wheelRight = "Вправо",
            .reversalsColumn = "Обратные щелчки",
            .bounceWindow = "Окно дребезга",
            .logHeader = "Журнал событий",
            .timeColumn = "Время",
            .inputColumn = "Источник",
            .eventColumn = "Событие",
            .logGapColumn = "Пауза",
            .buttonDown = "Нажата",
            .buttonUp = "Отпущена",
            .bounceFlag = "дребезг",
            .reversalFlag = "обратный щелчок",
            .clearButton = "Очистить",
            .exportButton = "Экспорт…",
            .exportTitle = "Экспорт журнала событий",
            .exportSaved = "Сохранено: {path}",
            .exportFailed = "Не удалось сохранить {path}: {reason}. Файл не записан.",
            .linuxNote = "В Linux подсистема ввода (libinput) может сама отсеивать очень короткий дребезг, "
                "поэтому чистый результат здесь менее убедителен, чем такой же результат в "
                "Windows.",
            .msValue = "{v} мс",
            .secondsValue = "{v} с",
        },
};

} // namespace

// Only a reference is passed on, so no text is copied. The unnamed namespace gives `texts`
// internal linkage, which lets the other languages' source files use the same name without a clash
// at link time.
const AppStringsTable& AppStringsRu::table() const
{
    return texts;
}

// The one shared instance, initialized before any dynamic initialization runs. Being const, it can
// be read from several threads without locking, as the table behind it is constant too.
constinit const AppStringsRu appStringsRu;

} // namespace pelloro
