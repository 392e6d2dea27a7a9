#pragma once

#include "pelloro/l10n/TabledAppStrings.h"

namespace pelloro {

/// The click test's texts in Turkish.
class AppStringsTr final : public TabledAppStrings {
private:
    const AppStringsTable& table() const override;
};

extern const AppStringsTr appStringsTr;

} // namespace pelloro
