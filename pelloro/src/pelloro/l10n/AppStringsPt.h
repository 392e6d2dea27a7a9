#pragma once

#include "pelloro/l10n/TabledAppStrings.h"

namespace pelloro {

/// The click test's texts in Portuguese.
class AppStringsPt final : public TabledAppStrings {
private:
    const AppStringsTable& table() const override;
};

extern const AppStringsPt appStringsPt;

} // namespace pelloro
