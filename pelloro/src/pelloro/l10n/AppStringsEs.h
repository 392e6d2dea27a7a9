#pragma once

#include "pelloro/l10n/TabledAppStrings.h"

namespace pelloro {

/// The click test's texts in Spanish.
class AppStringsEs final : public TabledAppStrings {
private:
    const AppStringsTable& table() const override;
};

extern const AppStringsEs appStringsEs;

} // namespace pelloro
