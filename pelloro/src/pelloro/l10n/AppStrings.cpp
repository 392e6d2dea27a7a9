#include "pelloro/l10n/AppStrings.h"

#include "harnox/app/HarnoxLocaleController.h"
#include "pelloro/l10n/AppStringsCs.h"
#include "pelloro/l10n/AppStringsDe.h"
#include "pelloro/l10n/AppStringsEn.h"
#include "pelloro/l10n/AppStringsEs.h"
#include "pelloro/l10n/AppStringsFr.h"
#include "pelloro/l10n/AppStringsId.h"
#include "pelloro/l10n/AppStringsIt.h"
#include "pelloro/l10n/AppStringsJa.h"
#include "pelloro/l10n/AppStringsKo.h"
#include "pelloro/l10n/AppStringsNl.h"
#include "pelloro/l10n/AppStringsPl.h"
#include "pelloro/l10n/AppStringsPt.h"
#include "pelloro/l10n/AppStringsRu.h"
#include "pelloro/l10n/AppStringsSv.h"
#include "pelloro/l10n/AppStringsTr.h"
#include "pelloro/l10n/AppStringsZh.h"

#include <array>
#include <cstddef>

namespace pelloro {
namespace {

// In the order of HarnoxLocale.
constexpr std::array<const AppStrings*, 16> catalogues = {
    &appStringsEn, &appStringsRu, &appStringsId, &appStringsCs, &appStringsDe, &appStringsEs,
    &appStringsFr, &appStringsIt, &appStringsNl, &appStringsPl, &appStringsPt, &appStringsSv,
    &appStringsTr, &appStringsZh, &appStringsJa, &appStringsKo,
};
static_assert(catalogues.size() == harnox::allHarnoxLocales.size());

} // namespace

const AppStrings& appStringsFor(harnox::HarnoxLocale locale)
{
    const auto index = static_cast<std::size_t>(locale);
    return index < catalogues.size() ? *catalogues[index] : appStringsEn;
}

const harnox::state::Provider<const AppStrings*> appStringsProvider(
    "appStringsProvider", [](harnox::state::Ref& ref) -> const AppStrings* {
        return &appStringsFor(ref.watch(harnox::harnoxLocaleProvider));
    });

} // namespace pelloro
