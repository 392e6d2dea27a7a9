#pragma once

#include "harnox/app/HarnoxLocale.h"
#include "harnox/platform/Environment.h"
#include "harnox/platform/InstallerLanguage.h"
#include "harnox/platform/SystemLocale.h"
#include "harnox/state/ProviderContainer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace harnox {

/// Where the interface language's first resolution looks, besides the saved choice.
struct LocaleSources {
    std::shared_ptr<const Environment> environment;
    std::shared_ptr<const InstallerLanguageReader> installerLanguage;
    std::shared_ptr<const SystemLocale> systemLocale;
};

/// The operating system's sources: this process's environment, the installer's
/// registry value and the user's locale.
LocaleSources systemLocaleSources();

/// The sources the interface asks (`systemLocaleSources`). Tests put fakes here.
extern const state::Provider<LocaleSources> localeSourcesProvider;

/// The interface language of product `productId` from the sources and the
/// saved choice (see `resolveLocale`): the environment's HARNOX_LOCALE, the
/// saved choice, the installer's value (not even read once a choice is saved),
/// the system locale, English.
HarnoxLocale resolveLocaleFrom(const LocaleSources& sources, const std::optional<std::string>& saved,
                               std::string_view productId);

} // namespace harnox
