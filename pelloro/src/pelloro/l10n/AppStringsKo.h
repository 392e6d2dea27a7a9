#pragma once

#include "pelloro/l10n/TabledAppStrings.h"

namespace pelloro {

/// The click test's texts in Korean.
class AppStringsKo final : public TabledAppStrings {
private:
    const AppStringsTable& table() const override;
};

extern const AppStringsKo appStringsKo;

} // namespace pelloro
