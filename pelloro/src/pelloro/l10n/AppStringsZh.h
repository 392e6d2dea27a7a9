#pragma once

#include "pelloro/l10n/TabledAppStrings.h"

namespace pelloro {

/// The click test's texts in Chinese.
class AppStringsZh final : public TabledAppStrings {
private:
    const AppStringsTable& table() const override;
};

extern const AppStringsZh appStringsZh;

} // namespace pelloro
