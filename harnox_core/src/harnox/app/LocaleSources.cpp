/*
 * Gathers the texts on which the choice of interface language rests and hands them to
 * resolveLocale, which alone decides between them. The sources sit behind shared pointers in one
 * struct, delivered by a provider.
 */
#include "harnox/app/LocaleSources.h"

#include "harnox/app/LocaleResolution.h"

namespace harnox {

LocaleSources systemLocaleSources()
{
    return LocaleSources{
        std::make_shared<SystemEnvironment>(),
        std::make_shared<RegistryInstallerLanguageReader>(),
        std::make_shared<UserSystemLocale>(),
    };
}

const state::Provider<LocaleSources> localeSourcesProvider("localeSourcesProvider",
                                                           [](state::Ref&) { return systemLocaleSources(); });

HarnoxLocale resolveLocaleFrom(const LocaleSources& sources, const std::optional<std::string>& saved,
                               std::string_view productId)
{
    // Once a choice is saved, the installer's language no longer matters, so the
    // registry is not even read.
    std::optional<std::string> installer;
    // Presence alone counts here: a saved text that names no language still leaves the installer
    // out, so the choice falls to the system locale or English unless the environment names one.
    if (!saved) {
        installer = sources.installerLanguage->read(productId);
    }
    const std::optional<std::string> environment = sources.environment->variable("HARNOX_LOCALE");
    const std::optional<std::string> system = sources.systemLocale->localeName();
    return resolveLocale(environment, installer, saved, system);
}

} // namespace harnox
