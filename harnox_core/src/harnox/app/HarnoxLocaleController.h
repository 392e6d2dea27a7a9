#pragma once

#include "harnox/app/HarnoxLocale.h"
#include "harnox/services/Completion.h"
#include "harnox/state/ProviderContainer.h"

#include <string_view>

namespace harnox {

/// The key of the settings file that keeps the interface language's code.
inline constexpr std::string_view localeSettingsKey = "locale";

/// Holds the interface language for the running program.
class HarnoxLocaleController : public state::Notifier<HarnoxLocale> {
public:
    /// Makes `locale` current at once and stores its code; the completion is the
    /// settings write's.
    Completion set(HarnoxLocale locale);

protected:
    HarnoxLocale build() override;
};

/// The current interface language.
extern const state::NotifierProvider<HarnoxLocaleController> harnoxLocaleProvider;

} // namespace harnox
