#pragma once

#include "platform/Environment.h"
#include "platform/InstallerLanguage.h"
#include "platform/SystemLocale.h"
#include "state/ProviderContainer.h"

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
