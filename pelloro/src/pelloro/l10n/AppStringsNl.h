#pragma once

#include "pelloro/l10n/TabledAppStrings.h"

namespace pelloro {

/// The click test's texts in Dutch.
class AppStringsNl final : public TabledAppStrings {
private:
    const AppStringsTable& table() const override;
};

extern const AppStringsNl appStringsNl;

} // namespace pelloro
