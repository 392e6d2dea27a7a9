#pragma once

#include "pelloro/l10n/TabledAppStrings.h"

namespace pelloro {

/// The click test's texts in French.
class AppStringsFr final : public TabledAppStrings {
private:
    const AppStringsTable& table() const override;
};

extern const AppStringsFr appStringsFr;

} // namespace pelloro
