#pragma once

#include "pelloro/l10n/TabledAppStrings.h"

namespace pelloro {

/// The click test's texts in Swedish.
class AppStringsSv final : public TabledAppStrings {
private:
    const AppStringsTable& table() const override;
};

extern const AppStringsSv appStringsSv;

} // namespace pelloro
