#pragma once

#include "pelloro/l10n/TabledAppStrings.h"

namespace pelloro {

/// The click test's texts in German.
class AppStringsDe final : public TabledAppStrings {
private:
    const AppStringsTable& table() const override;
};

extern const AppStringsDe appStringsDe;

} // namespace pelloro
