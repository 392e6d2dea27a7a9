/*
 * Maps each interface language to its constant text catalogue. The provider passes the current
 * locale through the lookup and hands out a pointer to a shared catalogue, so no texts are copied.
 */
#include "l10n/AppStrings.h"

#include "app/HarnoxLocaleController.h"
#include "l10n/AppStringsCs.h"
#include "l10n/AppStringsDe.h"
#include "l10n/AppStringsEn.h"
#include "l10n/AppStringsEs.h"
#include "l10n/AppStringsFr.h"
#include "l10n/AppStringsId.h"
#include "l10n/AppStringsIt.h"
#include "l10n/AppStringsJa.h"
#include "l10n/AppStringsKo.h"
#include "l10n/AppStringsNl.h"
#include "l10n/AppStringsPl.h"
#include "l10n/AppStringsPt.h"
#include "l10n/AppStringsRu.h"
#include "l10n/AppStringsSv.h"
#include "l10n/AppStringsTr.h"
#include "l10n/AppStringsZh.h"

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
// Catches a missing catalogue but not a wrong order; a new locale needs its entry at the position
// of its enum value.
static_assert(catalogues.size() == harnox::allHarnoxLocales.size());

} // namespace

const AppStrings& appStringsFor(harnox::HarnoxLocale locale)
{
    // A negative value would wrap to a huge index, so the one upper bound check also sends it to
    // English.
    const auto index = static_cast<std::size_t>(locale);
    return index < catalogues.size() ? *catalogues[index] : appStringsEn;
}

const harnox::state::Provider<const AppStrings*> appStringsProvider(
    "appStringsProvider", [](harnox::state::Ref& ref) -> const AppStrings* {
        // Watching, rather than reading once, makes the catalogue follow a language change.
        return &appStringsFor(ref.watch(harnox::harnoxLocaleProvider));
    });

} // namespace pelloro
