/*
 * Resolves the language from plain objects, without a state container. The folder is computed
 * first, then the saved code is peeked from it and handed to resolveLocaleFrom with the other
 * sources.
 */
#include "harnox/app/CommandLineLocale.h"

#include "harnox/app/HarnoxLocaleController.h"
#include "harnox/app/SettingsDirectory.h"
#include "harnox/services/JsonSettingsService.h"

namespace harnox {

HarnoxLocale commandLineLocale(const AppSpec& identity, const LocaleSources& sources, const Environment& environment,
                               SettingsFileSystem& files)
{
    const std::string folder =
        settingsDirectory(environment, identity.company, identity.id, systemSettingsFolderRules());
    const std::optional<std::string> saved = JsonSettingsService::peekString(folder, localeSettingsKey, files);
    return resolveLocaleFrom(sources, saved, identity.id);
}

HarnoxLocale commandLineLocale(const AppSpec& identity)
{
    // The environment is passed on by reference, so this local keeps its owner alive until the
    // call returns.
    const LocaleSources sources = systemLocaleSources();
    return commandLineLocale(identity, sources, *sources.environment, *systemSettingsFileSystem());
}

} // namespace harnox
