#pragma once

#include "harnox/platform/Environment.h"
#include "harnox/platform/InstallerLanguage.h"
#include "harnox/platform/SystemLocale.h"
#include "harnox/state/ProviderContainer.h"

#include <memory>

namespace harnox {

/// Where the interface language's first resolution looks, besides the saved choice.
struct LocaleSources {
    std::shared_ptr<const Environment> environment;
    std::shared_ptr<const InstallerLanguageReader> installerLanguage;
    std::shared_ptr<const SystemLocale> systemLocale;
};

/// The operating system's sources: this process's environment, the installer's
/// registry value and the user's locale. Tests put fakes here.
extern const state::Provider<LocaleSources> localeSourcesProvider;

} // namespace harnox
