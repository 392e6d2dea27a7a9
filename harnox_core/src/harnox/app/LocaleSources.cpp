#include "harnox/app/LocaleSources.h"

namespace harnox {

const state::Provider<LocaleSources> localeSourcesProvider("localeSourcesProvider", [](state::Ref&) {
    return LocaleSources{
        std::make_shared<SystemEnvironment>(),
        std::make_shared<RegistryInstallerLanguageReader>(),
        std::make_shared<UserSystemLocale>(),
    };
});

} // namespace harnox
