#pragma once

#include "pelloro/l10n/TabledAppStrings.h"

namespace pelloro {

/// The click test's texts in Russian.
class AppStringsRu final : public TabledAppStrings {
private:
    const AppStringsTable& table() const override;
};

extern const AppStringsRu appStringsRu;

} // namespace pelloro
