/*
 * Supplies the Russian texts of the click test, with the time unit translated as well.
 */
#include "l10n/AppStringsRu.h"

namespace pelloro {
namespace {

// The unit is written in Cyrillic both in the "After" pieces and in the information text, so 500
// reads "Порог: 500 мс" and matches the sentence that names it. The rate heading stands in the
// genitive plural and is quoted in that same form.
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
};

} // namespace

const AppStringsTable& AppStringsRu::table() const
{
    return texts;
}

constinit const AppStringsRu appStringsRu;

} // namespace pelloro
