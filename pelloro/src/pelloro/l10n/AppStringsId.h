#pragma once

#include "pelloro/l10n/TabledAppStrings.h"

namespace pelloro {

/// The click test's texts in Indonesian.
class AppStringsId final : public TabledAppStrings {
private:
    const AppStringsTable& table() const override;
};

extern const AppStringsId appStringsId;

} // namespace pelloro
