#pragma once

#include "pelloro/l10n/TabledAppStrings.h"

namespace pelloro {

/// The click test's texts in Czech.
class AppStringsCs final : public TabledAppStrings {
private:
    const AppStringsTable& table() const override;
};

extern const AppStringsCs appStringsCs;

} // namespace pelloro
