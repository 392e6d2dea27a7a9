/*
 * Fills numbers into the sentence patterns of one language's table and picks the table that
 * belongs to a locale. The provider ties the two to the interface language: it watches the locale
 * and yields a pointer to the matching constant.
 */
#include "pelloro/l10n/AppStrings.h"

#include "harnox/app/HarnoxLocaleController.h"
#include "pelloro/l10n/AppStringsCatalogues.h"
#include "pelloro/l10n/DecimalText.h"
#include "pelloro/l10n/FillIn.h"

#include <cstddef>

namespace pelloro {
namespace {

// The place must be the name the pattern itself uses, such as "ms" for the threshold.
std::string withNumber(std::string_view pattern, std::string_view place, std::int64_t number)
{
    return fillIn(pattern, {{place, decimalText(number)}});
}

} // namespace

std::string AppStrings::thresholdLabel(std::int64_t ms) const
{
    return withNumber(_table->thresholdLabel, "ms", ms);
}

std::string AppStrings::totalLine(std::int64_t n) const
{
    return withNumber(_table->totalLine, "n", n);
}

std::string AppStrings::cpsNow(std::int64_t x) const
{
    return withNumber(_table->cpsNow, "x", x);
}

std::string AppStrings::cpsMax(std::int64_t x) const
{
    return withNumber(_table->cpsMax, "x", x);
}

std::string AppStrings::doubleInterval(std::int64_t ms) const
{
    return withNumber(_table->doubleInterval, "ms", ms);
}

const AppStrings& appStringsFor(harnox::HarnoxLocale locale)
{
    const auto index = static_cast<std::size_t>(locale);
    // The catalogues must stand in the order of the HarnoxLocale values. A negative value turns
    // into a huge index and so gets English too.
    return index < appStringsCatalogues.size() ? *appStringsCatalogues[index] : appStringsEn;
}

const harnox::state::Provider<const AppStrings*> appStringsProvider(
    "appStringsProvider", [](harnox::state::Ref& ref) -> const AppStrings* {
        return &appStringsFor(ref.watch(harnox::harnoxLocaleProvider));
    });

} // namespace pelloro
