#pragma once

#include "pelloro/l10n/TabledAppStrings.h"

namespace pelloro {

/// The click test's texts in Italian.
class AppStringsIt final : public TabledAppStrings {
private:
    const AppStringsTable& table() const override;
};

extern const AppStringsIt appStringsIt;

} // namespace pelloro
