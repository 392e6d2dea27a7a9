#pragma once

#include "pelloro/l10n/TabledAppStrings.h"

namespace pelloro {

/// The click test's texts in Japanese.
class AppStringsJa final : public TabledAppStrings {
private:
    const AppStringsTable& table() const override;
};

extern const AppStringsJa appStringsJa;

} // namespace pelloro
