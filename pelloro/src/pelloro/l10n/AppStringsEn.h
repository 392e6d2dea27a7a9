#pragma once

#include "pelloro/l10n/TabledAppStrings.h"

namespace pelloro {

/// The click test's texts in English.
class AppStringsEn final : public TabledAppStrings {
private:
    const AppStringsTable& table() const override;
};

extern const AppStringsEn appStringsEn;

} // namespace pelloro
