#pragma once

#include "pelloro/l10n/TabledAppStrings.h"

namespace pelloro {

/// The click test's texts in Polish.
class AppStringsPl final : public TabledAppStrings {
private:
    const AppStringsTable& table() const override;
};

extern const AppStringsPl appStringsPl;

} // namespace pelloro
